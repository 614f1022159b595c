-- A history of three games as the game wrote it before question sets (schema version 1),
-- dumped with sqlite3 .dump; the dump leaves out the version, so it is set at the end.
--   1 Anna             R R W  questions 1, 21, 41
--   2 O'Brien & Söhne  R J T  questions 2, 22, 42 (22's answer A is "Simon && Garfunkel" in the bank)
--   3 Ben              20 x R questions 1, 21, ..., 381
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE games ( id INTEGER PRIMARY KEY AUTOINCREMENT, played INTEGER NOT NULL, player TEXT NOT NULL, outcome TEXT NOT NULL CHECK (outcome IN ('won', 'lost', 'timeout')), score_tenths INTEGER NOT NULL, points INTEGER NOT NULL, jokers_left INTEGER NOT NULL, round_reached INTEGER NOT NULL);
INSERT INTO games VALUES(1,1796155260000,'Anna','lost',120,12,2,3);
INSERT INTO games VALUES(2,1796155320000,'O''Brien & Söhne','timeout',60,6,1,3);
INSERT INTO games VALUES(3,1796155380000,'Ben','won',53000,5300,2,20);
CREATE TABLE rounds ( game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, round INTEGER NOT NULL, category TEXT NOT NULL, question INTEGER NOT NULL, chosen INTEGER, joker INTEGER NOT NULL, removed INTEGER NOT NULL, points_tenths INTEGER NOT NULL, clock_tenths INTEGER NOT NULL, PRIMARY KEY (game, round)) WITHOUT ROWID;
INSERT INTO rounds VALUES(1,1,'Kategorie 1',1,0,0,0,99,1);
INSERT INTO rounds VALUES(1,2,'Kategorie 2',21,0,0,0,98,2);
INSERT INTO rounds VALUES(1,3,'Kategorie 3',41,2,0,0,0,3);
INSERT INTO rounds VALUES(2,1,'Kategorie 1',2,0,0,0,99,1);
INSERT INTO rounds VALUES(2,2,'Kategorie 2',22,0,1,10,98,2);
INSERT INTO rounds VALUES(2,3,'Kategorie 3',42,NULL,0,0,0,300);
INSERT INTO rounds VALUES(3,1,'Kategorie 1',1,0,0,0,99,1);
INSERT INTO rounds VALUES(3,2,'Kategorie 2',21,0,0,0,98,2);
INSERT INTO rounds VALUES(3,3,'Kategorie 3',41,0,0,0,97,3);
INSERT INTO rounds VALUES(3,4,'Kategorie 4',61,0,0,0,96,4);
INSERT INTO rounds VALUES(3,5,'Kategorie 5',81,0,0,0,95,5);
INSERT INTO rounds VALUES(3,6,'Kategorie 6',101,0,0,0,94,6);
INSERT INTO rounds VALUES(3,7,'Kategorie 7',121,0,0,0,93,7);
INSERT INTO rounds VALUES(3,8,'Kategorie 8',141,0,0,0,92,8);
INSERT INTO rounds VALUES(3,9,'Kategorie 9',161,0,0,0,91,9);
INSERT INTO rounds VALUES(3,10,'Kategorie 10',181,0,0,0,90,10);
INSERT INTO rounds VALUES(3,11,'Kategorie 11',201,0,0,0,89,11);
INSERT INTO rounds VALUES(3,12,'Kategorie 12',221,0,0,0,88,12);
INSERT INTO rounds VALUES(3,13,'Kategorie 13',241,0,0,0,87,13);
INSERT INTO rounds VALUES(3,14,'Kategorie 14',261,0,0,0,86,14);
INSERT INTO rounds VALUES(3,15,'Kategorie 15',281,0,0,0,85,15);
INSERT INTO rounds VALUES(3,16,'Kategorie 16',301,0,0,0,84,16);
INSERT INTO rounds VALUES(3,17,'Kategorie 17',321,0,0,0,83,17);
INSERT INTO rounds VALUES(3,18,'Kategorie 18',341,0,0,0,82,18);
INSERT INTO rounds VALUES(3,19,'Kategorie 19',361,0,0,0,81,19);
INSERT INTO rounds VALUES(3,20,'Kategorie 20',381,0,0,0,80,20);
DELETE FROM sqlite_sequence;
INSERT INTO sqlite_sequence VALUES('games',3);
CREATE INDEX games_by_player ON games (player);
CREATE INDEX rounds_by_question ON rounds (question);
CREATE INDEX rounds_by_round ON rounds (round, chosen);
COMMIT;
PRAGMA user_version = 1;
