#include "historyschema.h"
#include "bankquestions.h"
#include "boxtable.h"
#include "boundtext.h"
#include <QSqlQuery>
#include <QVariant>
#include <array>

// The migration path. Step n takes a file of version n - 1 to version n; the steps run in order
// inside one transaction, so a file is at one version or the next, never between. To change
// the tables: append a step (ALTER TABLE, a new table, copying rows over), raise Version, and
// never edit a step that has shipped: files of every older version still pass through it.
// The statements are fixed texts; a value goes in bound, never written into them.
namespace {

using Statements = std::initializer_list<const char*>;

QSqlError run(QSqlDatabase& db, Statements statements)
{
    QSqlQuery query(db);
    for (const char* statement : statements)
        if (!query.exec(QString::fromLatin1(statement)))
            return query.lastError();
    return {};
}

// Version 1: the games, and their rounds as the Rückblick keeps them.
QSqlError toVersion1(QSqlDatabase& db)
{
    return run(db, {
        "CREATE TABLE games ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT," // never reused, also after clearing
        " played INTEGER NOT NULL,"              // the game's end, milliseconds since 1970 UTC
        " player TEXT NOT NULL,"
        " outcome TEXT NOT NULL CHECK (outcome IN ('won', 'lost', 'timeout')),"
        " score_tenths INTEGER NOT NULL,"        // with the bonus for jokers left
        " points INTEGER NOT NULL,"              // as entered in the high-score table
        " jokers_left INTEGER NOT NULL,"
        " round_reached INTEGER NOT NULL)",      // the round the game ended in
        "CREATE INDEX games_by_player ON games (player)",
        "CREATE TABLE rounds ("
        " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
        " round INTEGER NOT NULL,"
        " category TEXT NOT NULL,"
        " question INTEGER NOT NULL,"            // 1 to 400
        " chosen INTEGER,"                       // 0 to 3 for A to D, A the right one; NULL: time out
        " joker INTEGER NOT NULL,"               // 1 when a joker was used in the round
        " removed INTEGER NOT NULL,"             // the answers it took away: bit 0 for A to bit 3 for D
        " points_tenths INTEGER NOT NULL,"
        " clock_tenths INTEGER NOT NULL,"
        " PRIMARY KEY (game, round)) WITHOUT ROWID",
        "CREATE INDEX rounds_by_question ON rounds (question)",
        "CREATE INDEX rounds_by_round ON rounds (round, chosen)",
    });
}

// The rounds that version 1 kept name the bank's question by its number only: they get its
// texts as the bank shows them now, which is as they were shown then. The board's layout was
// not kept: 0. A number the bank does not have gets empty texts.
QSqlError bankTextsForOldRounds(QSqlDatabase& db)
{
    QSqlQuery numbers(db), insert(db);
    if (!numbers.exec(QStringLiteral("SELECT DISTINCT question FROM rounds")))
        return numbers.lastError();
    insert.prepare(QStringLiteral("INSERT INTO shown (question_set, number, question_text, answer_a, answer_b, "
                                  "answer_c, answer_d) VALUES ('', ?, ?, ?, ?, ?, ?)"));
    while (numbers.next()) {
        const Question q = BankQuestions::fromBank(numbers.value(0).toInt());
        insert.addBindValue(numbers.value(0));
        insert.addBindValue(boundText(q.text));
        for (const QString& answer : q.answers)
            insert.addBindValue(boundText(answer));
        if (!insert.exec())
            return insert.lastError();
    }
    return run(db, {"UPDATE rounds SET shown = (SELECT id FROM shown WHERE question_set = '' AND number = rounds.question)"});
}

// Version 2: players' own sets of questions. A game keeps the set it was played with, a round
// its question and answers as shown, whichever source they came from, and where the board
// showed them; each set has its five best games; the player's choices are kept for the next start.
QSqlError toVersion2(QSqlDatabase& db)
{
    const QSqlError error = run(db, {
        "ALTER TABLE games ADD COLUMN question_set TEXT NOT NULL DEFAULT ''", // '': Kolibrix's own
        "CREATE INDEX games_by_set ON games (question_set, player)",
        // Each question as a round showed it, kept once however often it is asked: the texts
        // of every round would triple the file. Another wording is another row.
        "CREATE TABLE shown ("
        " id INTEGER PRIMARY KEY,"
        " question_set TEXT NOT NULL,"           // '' for Kolibrix's own
        " number INTEGER NOT NULL,"              // the bank's, 1 to 400; 0 for a set's question
        " question_text TEXT NOT NULL,"
        " answer_a TEXT NOT NULL,"               // the right one
        " answer_b TEXT NOT NULL,"
        " answer_c TEXT NOT NULL,"
        " answer_d TEXT NOT NULL,"
        " UNIQUE (question_set, number, question_text, answer_a, answer_b, answer_c, answer_d))",
        // A round's question is shown(id); its question (the bank's number) is 0 for a set's.
        "ALTER TABLE rounds ADD COLUMN shown INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE rounds ADD COLUMN layout INTEGER NOT NULL DEFAULT 0",    // 1 to 8; 0 not known
        "CREATE TABLE set_highscores ("
        " question_set TEXT NOT NULL,"
        " place INTEGER NOT NULL CHECK (place BETWEEN 1 AND 5),"
        " points INTEGER NOT NULL,"              // 16-bit, as entered
        " name TEXT NOT NULL,"                   // as typed
        " PRIMARY KEY (question_set, place)) WITHOUT ROWID",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    });
    return error.isValid() ? error : bankTextsForOldRounds(db);
}

// Version 3: the boxes of "Üben". Every question asked has a box (1 to 5; a question without a
// row is in box 0), keyed as a round keys its question: Kolibrix's own by number with an empty
// set and text, a set's by the set and its text with number 0. The games already stored fill
// them, the first game first, so a player's past counts from the first day.
QSqlError toVersion3(QSqlDatabase& db)
{
    const QSqlError error = run(db, {
        "CREATE TABLE boxes ("
        " question_set TEXT NOT NULL,"           // '': Kolibrix's own
        " question INTEGER NOT NULL,"             // 1 to 400 for Kolibrix's own; 0 for a set's
        " question_text TEXT NOT NULL,"          // a set's question; '' for Kolibrix's own
        " box INTEGER NOT NULL CHECK (box BETWEEN 1 AND 5),"
        " PRIMARY KEY (question_set, question, question_text)) WITHOUT ROWID",
    });
    return error.isValid() ? error : BoxTable::rebuild(db);
}

// Version 4: the Klassenquiz. A class game is kept apart from the single games, in tables of
// its own, so no player's figures, asked counts, boxes or high-score tables ever see it: when it
// ended, its set, its twenty rounds (their questions in `shown`, as a single game's), each
// player's result and each player's answer in each round. The names are the children's: they
// go with "Verlauf löschen".
QSqlError toVersion4(QSqlDatabase& db)
{
    return run(db, {
        "CREATE TABLE class_games ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT," // never reused, also after clearing
        " played INTEGER NOT NULL,"              // the end of round 20, milliseconds since 1970 UTC
        " question_set TEXT NOT NULL,"           // '': Kolibrix's own
        " players INTEGER NOT NULL)",
        "CREATE TABLE class_rounds ("
        " class_game INTEGER NOT NULL REFERENCES class_games (id) ON DELETE CASCADE,"
        " round INTEGER NOT NULL CHECK (round BETWEEN 1 AND 20),"
        " category TEXT NOT NULL,"
        " shown INTEGER NOT NULL REFERENCES shown (id),"
        " layout INTEGER NOT NULL,"              // 1 to 8
        " PRIMARY KEY (class_game, round)) WITHOUT ROWID",
        "CREATE TABLE class_players ("
        " class_game INTEGER NOT NULL REFERENCES class_games (id) ON DELETE CASCADE,"
        " position INTEGER NOT NULL,"            // 1 for the best: the order of the ranking
        " name TEXT NOT NULL,"                   // as typed on the phone
        " place INTEGER NOT NULL,"               // equal points share a place
        " points_tenths INTEGER NOT NULL,"       // with the bonus for jokers left
        " right_answers INTEGER NOT NULL,"
        " jokers_left INTEGER NOT NULL,"
        " joker_bonus_tenths INTEGER NOT NULL,"
        " PRIMARY KEY (class_game, position)) WITHOUT ROWID",
        "CREATE TABLE class_answers ("
        " class_game INTEGER NOT NULL,"
        " position INTEGER NOT NULL,"
        " round INTEGER NOT NULL CHECK (round BETWEEN 1 AND 20),"
        " played INTEGER NOT NULL,"              // 0 for the rounds before a late joiner joined
        " chosen INTEGER,"                       // 0 to 3 for A to D, A the right one; NULL: none
        " clock_tenths INTEGER NOT NULL,"        // when the answer reached the computer
        " points_tenths INTEGER NOT NULL,"
        " joker INTEGER NOT NULL,"               // 1 when a 50/50 joker was used in the round
        " removed INTEGER NOT NULL,"             // the answers it took away: bit 0 for A to bit 3 for D
        " PRIMARY KEY (class_game, position, round),"
        " FOREIGN KEY (class_game, position) REFERENCES class_players (class_game, position) ON DELETE CASCADE)"
        " WITHOUT ROWID",
    });
}

// Version 5: a lesson plays as many rounds as the teacher chose, 1 to 400, and may end at the
// bell after the rounds played so far ("vorzeitig beendet"). SQLite cannot drop a CHECK, so the
// two tables that held the round to 1 to 20 are built anew and their rows copied over; the
// games, players and questions they refer to stay as they are. An open class room is written down
// after every round (one row, replaced each time, gone when the room closes), so a game whose
// computer went down goes on where it was.
// And a class game played in teams keeps its teams and each player's team.
// And the kinds of question: a question as shown keeps its kind (0 four answers, 1 Wahr/Falsch,
// 2 Schätzen) and a Schätzfrage its right number, unit and tolerance in per cent; a round and a
// class answer keep the number guessed. The rows kept before are questions of four answers.
QSqlError toVersion5(QSqlDatabase& db)
{
    return run(db, {
        "ALTER TABLE class_games ADD COLUMN ended_early INTEGER NOT NULL DEFAULT 0", // 1: the bell
        "CREATE TABLE class_rounds_5 ("
        " class_game INTEGER NOT NULL REFERENCES class_games (id) ON DELETE CASCADE,"
        " round INTEGER NOT NULL CHECK (round >= 1),"
        " category TEXT NOT NULL,"
        " shown INTEGER NOT NULL REFERENCES shown (id),"
        " layout INTEGER NOT NULL,"              // 1 to 24
        " PRIMARY KEY (class_game, round)) WITHOUT ROWID",
        "INSERT INTO class_rounds_5 (class_game, round, category, shown, layout)"
        " SELECT class_game, round, category, shown, layout FROM class_rounds",
        "DROP TABLE class_rounds",
        "ALTER TABLE class_rounds_5 RENAME TO class_rounds",
        "CREATE TABLE class_answers_5 ("
        " class_game INTEGER NOT NULL,"
        " position INTEGER NOT NULL,"
        " round INTEGER NOT NULL CHECK (round >= 1),"
        " played INTEGER NOT NULL,"              // 0 for the rounds before a late joiner joined
        " chosen INTEGER,"                       // 0 to 3 for A to D, A the right one; NULL: none
        " clock_tenths INTEGER NOT NULL,"        // when the answer reached the computer
        " points_tenths INTEGER NOT NULL,"
        " joker INTEGER NOT NULL,"               // 1 when a 50/50 joker was used in the round
        " removed INTEGER NOT NULL,"             // the answers it took away: bit 0 for A to bit 3 for D
        " PRIMARY KEY (class_game, position, round),"
        " FOREIGN KEY (class_game, position) REFERENCES class_players (class_game, position) ON DELETE CASCADE)"
        " WITHOUT ROWID",
        "INSERT INTO class_answers_5 (class_game, position, round, played, chosen, clock_tenths, points_tenths,"
        " joker, removed) SELECT class_game, position, round, played, chosen, clock_tenths, points_tenths, joker,"
        " removed FROM class_answers",
        "DROP TABLE class_answers",
        "ALTER TABLE class_answers_5 RENAME TO class_answers",
        // Each phone's usual round trip (the median, milliseconds), as the fair clock measured it;
        // NULL for the games before, and for a phone never measured.
        "ALTER TABLE class_players ADD COLUMN round_trip_ms INTEGER",
        "CREATE TABLE class_room ("
        " id INTEGER PRIMARY KEY CHECK (id = 1),"  // one room at a time
        " saved INTEGER NOT NULL,"                  // milliseconds since 1970 UTC
        " record BLOB NOT NULL)",                   // the room as the room writes it down
        // A class game played in teams keeps its teams (their names, colours, places and
        // points) and which team each player played for.
        "CREATE TABLE class_teams ("
        " class_game INTEGER NOT NULL REFERENCES class_games (id) ON DELETE CASCADE,"
        " team INTEGER NOT NULL CHECK (team BETWEEN 1 AND 6),"
        " name TEXT NOT NULL,"
        " colour TEXT NOT NULL,"                 // #rrggbb
        " place INTEGER NOT NULL,"               // equal points share a place
        " points_tenths INTEGER NOT NULL,"       // the rounds' means summed, with the bonus
        " PRIMARY KEY (class_game, team)) WITHOUT ROWID",
        "CREATE TABLE class_team_players ("
        " class_game INTEGER NOT NULL,"
        " position INTEGER NOT NULL,"            // the player's, in class_players
        " team INTEGER NOT NULL,"
        " PRIMARY KEY (class_game, position),"
        " FOREIGN KEY (class_game, position) REFERENCES class_players (class_game, position) ON DELETE CASCADE,"
        " FOREIGN KEY (class_game, team) REFERENCES class_teams (class_game, team) ON DELETE CASCADE)"
        " WITHOUT ROWID",
        "ALTER TABLE shown ADD COLUMN kind INTEGER NOT NULL DEFAULT 0 CHECK (kind BETWEEN 0 AND 2)",
        "ALTER TABLE shown ADD COLUMN right_number REAL",    // NULL but for a Schätzfrage
        "ALTER TABLE shown ADD COLUMN unit TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE shown ADD COLUMN tolerance REAL",       // NULL but for a Schätzfrage
        "ALTER TABLE rounds ADD COLUMN guess REAL",          // NULL but for a Schätzfrage answered
        "ALTER TABLE class_answers ADD COLUMN guess REAL",
    });
}

using Step = QSqlError (*)(QSqlDatabase&);
const std::array<Step, HistorySchema::Version> Steps = {toVersion1, toVersion2, toVersion3, toVersion4, toVersion5};

} // namespace

namespace HistorySchema {

int versionOf(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QSqlError migrate(QSqlDatabase& db, int from)
{
    for (int version = from + 1; version <= Version; ++version) {
        if (const QSqlError error = Steps[std::size_t(version - 1)](db); error.isValid())
            return error;
        // PRAGMA takes no bound values; the version is our own number, never outside input.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
            return query.lastError();
    }
    return {};
}

} // namespace HistorySchema
