// The history file itself, a real SQLite file in a temporary folder: made from nothing, a game
// stored and read back whole, a damaged file set aside, a newer game's file read and never
// written, a place where no file can be kept.
#include "bankquestions.h"
#include "fixturegames.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace {

using HistoryFileTest = HistoryFolder;

// Follows one game from the first write to a second reading: the file appears on first use,
// carries its layout version and tables, and hands back what fixtureGame built.
TEST_F(HistoryFileTest, AFileMadeFromNothingHoldsAGameWhole)
{
    // The name holds both kinds of quote and a piece of SQL, so it comes back unchanged only if it
    // is stored as data and not read as part of a statement. The moves give a plain right answer,
    // a joker round and a timeout.
    PlayedGame stored = fixtureGame(QStringLiteral("O'Brien\"; DROP TABLE games; --"), 38, "RJRT", 4);
    {
        GameHistory history(path);
        EXPECT_FALSE(QFile::exists(path)); // nothing is touched before the first use
        ASSERT_TRUE(history.store(stored));
        EXPECT_EQ(history.problem(), QString());
        // Asked through a second connection while the history is still open. WAL mode is recorded
        // in the database file itself, so another connection sees it too.
        EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
    }
    EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"5"});
    // The names are sorted by the query, so the list here must be in that order as well. SQLite
    // adds sqlite_sequence by itself once a table uses AUTOINCREMENT.
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
              (QStringList{"boxes", "class_answers", "class_games", "class_players", "class_room", "class_rounds", "class_team_players", "class_teams", "games", "rounds",
                           "set_highscores", "settings", "shown", "sqlite_sequence"}));

    // A second object, made after the first is gone, can know the game only from the file.
    GameHistory again(path);
    const std::vector<GameSummary> games = again.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].player, QStringLiteral("O'Brien\"; DROP TABLE games; --"));
    EXPECT_EQ(games[0].when, QDateTime(QDate(2026, 12, 1), QTime(20, 0), Qt::UTC));
    EXPECT_EQ(games[0].outcome, PlayedGame::Outcome::TimedOut);
    EXPECT_EQ(games[0].points, 38);
    EXPECT_EQ(games[0].roundReached, 4);

    const std::vector<RoundRecord> rounds = again.rounds(games[0].id);
    ASSERT_EQ(rounds.size(), 4u);
    // Round 2: question 25, right after the joker took B and D, 98 tenths, 0.2 s.
    EXPECT_EQ(rounds[1].round, 2);
    EXPECT_EQ(rounds[1].category, QStringLiteral("Kategorie 2"));
    EXPECT_EQ(rounds[1].questionNumber, 25);
    // Answer A is index 0, so the optional matters: 0 is a choice, and an empty value means that
    // none was made, as in round 4.
    EXPECT_EQ(rounds[1].chosen, std::optional<int>(0));
    EXPECT_TRUE(rounds[1].jokerUsed);
    EXPECT_EQ(rounds[1].removed, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(rounds[1].pointsWon, 98);
    EXPECT_EQ(rounds[1].tenths, 2);
    EXPECT_EQ(rounds[1].question, QStringLiteral("Von welchem Komponisten stammt die Melodie der Europahymne?"));
    EXPECT_EQ(rounds[1].answers[0], QStringLiteral("Ludwig van Beethoven"));
    EXPECT_EQ(rounds[1].layout, 2);
    EXPECT_EQ(rounds[1].questionSet, QString());
    // Round 4: the time ran out.
    EXPECT_EQ(rounds[3].chosen, std::nullopt);
    EXPECT_FALSE(rounds[3].jokerUsed);
    EXPECT_EQ(rounds[3].pointsWon, 0);
    EXPECT_EQ(rounds[3].tenths, 300);
}

// A file of no bytes is a database with nothing in it yet: it becomes the history, in place.
TEST_F(HistoryFileTest, AnEmptyFileIsMadeTheHistory)
{
    writeFileBytes(path, QByteArray());
    GameHistory history(path);
    // An empty file has to be told apart from a damaged one: the state is writable, no path is
    // reported as set aside, and the folder holds no renamed copy.
    EXPECT_EQ(history.open(), HistoryFile::State::Writable);
    EXPECT_TRUE(history.setAside().isEmpty());
    EXPECT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 12, "RRW")));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*beschaedigt*")}), QStringList());
}

// A real history of two games, closed, so the whole of it lies in the main file.
QByteArray historyOfTwoGames(const QString& path)
{
    {
        GameHistory history(path);
        history.store(fixtureGame(QStringLiteral("Anna"), 12, "RRW"));
        history.store(fixtureGame(QStringLiteral("Ben"), 6, "RT", 1, 1));
    }
    return fileBytes(path);
}

// Starts behind SQLite's 100-byte file header, so the file still presents itself as a database
// while one byte in seven of the rest is replaced. The array is taken by value, so the caller's
// bytes stay as they were.
QByteArray withPagesOverwritten(QByteArray file)
{
    for (qsizetype i = 100; i < file.size(); i += 7)
        file[i] = char(0xA5);
    return file;
}

// Many games, then one page near the end of the file overwritten: the tables' first pages are
// sound, only a full check finds it.
QByteArray aLatePageOverwritten(const QString& path)
{
    {
        GameHistory history(path);
        // 200 games of 20 rounds make 4000 round rows, enough for many pages. The offset g % 20
        // keeps the question numbers in the bank's range: the highest is 20 * 19 + 1 + 19 = 400.
        for (int g = 0; g < 200; ++g)
            history.store(fixtureGame(QStringLiteral("Anna"), g, "RRRRRRRRRRRRRRRRRRRR", g % 20, g));
    }
    QByteArray file = fileBytes(path);
    // Counted from zero, this is the last page but one: in a file of 100 pages, last is 98 and the
    // bytes from 98 * 4096 + 8 up to 99 * 4096 are overwritten. The page's first eight bytes stay,
    // and with them its type, so the damage lies in its contents.
    const qsizetype page = 4096, last = file.size() / page - 2;
    for (qsizetype i = last * page + 8; i < (last + 1) * page; ++i)
        file[i] = char(0x5A);
    return file;
}

// An intact SQLite file whose games table has a single foreign column. Nothing in it is corrupt,
// so it must be recognised by its tables. inspect creates the file when there is none.
QByteArray foreignDatabase(const QString& path)
{
    inspect(path, QStringLiteral("CREATE TABLE games (x)"));
    return fileBytes(path);
}

// One way to spoil a history file. make may build a real history at the path first and returns the
// bytes the test then puts there; what names the case in a failure message.
struct Damage {
    const char* what;
    std::function<QByteArray(const QString& path)> make;
};

TEST_F(HistoryFileTest, ADamagedFileIsSetAsideAndANewOneStarted)
{
    const Damage cases[] = {
        {"text, no database", [](const QString&) { return QByteArray("Kolibrix\n").repeated(500); }},
        {"pages overwritten", [](const QString& p) { return withPagesOverwritten(historyOfTwoGames(p)); }},
        {"cut in half", [](const QString& p) { const QByteArray f = historyOfTwoGames(p); return f.left(f.size() / 2); }},
        {"a late page overwritten", aLatePageOverwritten},
        {"another program's tables", foreignDatabase},
    };
    for (const Damage& c : cases) {
        // A new folder for each case, so the search for set-aside files below finds those of this
        // case alone.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));
        const QByteArray damaged = c.make(file);
        // Some makers leave a file at this path and others none; truncating and writing gives the
        // same start in both cases, exactly the damaged bytes.
        writeFileBytes(file, damaged);

        GameHistory history(file);
        // Writable describes the new file that has taken the place of the damaged one, which is
        // why the history is empty and accepts a game at once.
        EXPECT_EQ(history.open(), HistoryFile::State::Writable) << c.what;
        EXPECT_TRUE(history.games().empty()) << c.what;
        EXPECT_TRUE(history.store(fixtureGame(QStringLiteral("Cleo"), 1, "W"))) << c.what;
        EXPECT_EQ(history.games().size(), 1u) << c.what;
        EXPECT_EQ(history.problem(), QString()) << c.what;

        const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("kolibrix-verlauf-beschaedigt-*.sqlite")});
        ASSERT_EQ(aside.size(), 1) << c.what;
        EXPECT_EQ(folder.filePath(aside[0]), history.setAside()) << c.what;
        // The file set aside must be the original byte for byte: opening it to look for damage may
        // not change it.
        EXPECT_EQ(fileBytes(history.setAside()), damaged) << c.what;
        // The name carries a date and six further digits, in the form
        // kolibrix-verlauf-beschaedigt-2027-01-04-103000.sqlite.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^kolibrix-verlauf-beschaedigt-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.sqlite$"))
                        .match(aside[0]).hasMatch()) << aside[0].toStdString();
    }
}

// Version 6 is the first this game does not know; 9 one from far ahead.
TEST(NewerHistoryFile, IsReadAndNeverWritten)
{
    for (const char* version : {"6", "9"}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));
        historyOfTwoGames(path);
        // Raises the version number and leaves the tables alone, so the two games remain readable.
        // The bytes to compare with are taken after this step, because it changes the file itself.
        inspect(path, QStringLiteral("PRAGMA user_version = %1").arg(QLatin1String(version)));
        const QByteArray before = fileBytes(path);
        {
            GameHistory history(path);
            EXPECT_EQ(history.open(), HistoryFile::State::ReadOnly) << version;
            const std::vector<GameSummary> games = history.games();
            ASSERT_EQ(games.size(), 2u) << version;
            // The second entry has three rounds, so it is Anna's "RRW" and not Ben's later "RT":
            // the list begins with the newest game.
            EXPECT_EQ(history.rounds(games[1].id).size(), 3u) << version;
            EXPECT_EQ(history.players(), (QStringList{"Anna", "Ben"})) << version;
            EXPECT_FALSE(history.store(fixtureGame(QStringLiteral("Cleo"), 1, "W"))) << version;
            EXPECT_FALSE(history.store(setGame(QStringLiteral("Cleo"), 1, QStringLiteral("Quiz"), {"F?"}, "W")));
            // The set game was refused just before, so the first place still shows the placeholder
            // name and not Cleo.
            EXPECT_EQ(history.highscores(QStringLiteral("Quiz"))[0].name, QStringLiteral("No Name")) << version;
            EXPECT_FALSE(history.setSetting(QStringLiteral("fragen"), QStringLiteral("Quiz"))) << version;
            EXPECT_FALSE(history.clear()) << version;
            EXPECT_FALSE(history.storePracticeAnswer(BankQuestions::fromBank(1), false)) << version;
            EXPECT_FALSE(history.storeClassGame(classFixture({{QStringLiteral("Mia"), 1, 5, "AAAAAAAAAAAAAAAAAAAA"}})))
                << version;
            EXPECT_EQ(history.timesAsked(1, 20), std::nullopt) << version; // not kept: the plain draw
            EXPECT_EQ(history.timesAskedInSet(QStringLiteral("Quiz"), {"F?"}), std::nullopt) << version;
            EXPECT_EQ(history.problem(),
                      QStringLiteral("Dieser Verlauf stammt von einer neueren Version des Spiels; neue Spiele kommen nicht hinzu."));
        }
        // Compared after the history has closed, since closing the last connection to a WAL
        // database can move pending changes into the main file.
        EXPECT_EQ(fileBytes(path), before) << version;
        EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM games")), QStringList{"2"}) << version;
    }
}

TEST_F(HistoryFileTest, WhereNoFileCanBeKeptEveryCallIsHarmless)
{
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    GameHistory history(path);
    EXPECT_EQ(history.open(), HistoryFile::State::Unavailable);
    EXPECT_FALSE(history.store(fixtureGame(QStringLiteral("Anna"), 12, "RRW")));
    EXPECT_TRUE(history.games().empty());
    // No game exists here, so any id will do: the answer is an empty list.
    EXPECT_TRUE(history.rounds(1).empty());
    EXPECT_TRUE(history.players().isEmpty());
    EXPECT_FALSE(history.clear());
    EXPECT_EQ(history.timesAsked(1, 20), std::nullopt);
    EXPECT_EQ(history.problem(), QStringLiteral("Der Verlauf kann hier nicht gespeichert werden."));
    // The folder stays where it is; unlike a damaged file, it is not moved aside to make room.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(HistoryFileTest, ClearingEmptiesTheHistoryAndLeavesTheScoreFile)
{
    const QString scoreFile = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    writeFileBytes(scoreFile, "[Highscore]\r\nPunkte1=30\r\nName1=Anna\r\n");
    historyOfTwoGames(path);
    // The path is derived from the score file's here, while the games were written through the
    // fixture's path; finding both games shows that the two name the same file.
    GameHistory history(GameHistory::besideScoreFile(scoreFile));
    EXPECT_EQ(history.games().size(), 2u);
    ASSERT_TRUE(history.clear());
    EXPECT_TRUE(history.games().empty());
    EXPECT_TRUE(history.players().isEmpty());
    // One count for each question from 1 to 3, both ends included. Before clearing, questions 1
    // (Anna's round 1) and 2 (Ben's) stood at one. Zeros mean an empty history that is kept, where
    // nullopt means that none is.
    EXPECT_EQ(history.timesAsked(1, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(fileBytes(scoreFile), "[Highscore]\r\nPunkte1=30\r\nName1=Anna\r\n");
}


// Round 3 of a game cannot be written (a trigger in the file refuses its question 45): that game
// leaves no trace, not even its first two rounds, and the next game goes in whole, seen from a
// connection of its own as another program sees the file.
TEST_F(HistoryFileTest, AGameThatCannotBeWrittenWholeLeavesNothingAndTheNextIsStored)
{
    GameHistory history(path);
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 30, "RRW", 0, 0)));
    // A trigger is part of the database file, so one created through this second connection also
    // acts on the inserts of the history that is already open.
    EXPECT_EQ(inspect(path, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON rounds WHEN NEW.question = 45 "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")),
              QStringList());
    // Offset 4 makes the questions 5, 25, 45 and 65, so two rounds go in before the third is
    // refused. They and the game's own row must be rolled back together.
    EXPECT_FALSE(history.store(fixtureGame(QStringLiteral("Ben"), 40, "RRRW", 4, 1)));
    EXPECT_EQ(history.problem(), QStringLiteral("Der Verlauf kann hier nicht gespeichert werden."));
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT player FROM games ORDER BY id")), QStringList{"Anna"});
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM rounds")), QStringList{"3"});

    // Offset 1 asks 2, 22, 42, 62 and 82, which the trigger, still in place, lets through. The
    // success also clears the problem text, and the rounds add up to Anna's 3 and Carla's 5.
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Carla"), 50, "RRRRW", 1, 2)));
    EXPECT_EQ(history.problem(), QString());
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT player FROM games ORDER BY id")), (QStringList{"Anna", "Carla"}));
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM rounds")), QStringList{"8"});
    EXPECT_EQ(history.timesAsked(45, 45), std::vector<int>{0}) << "Ben's question 45 was never asked in a stored game";
    EXPECT_EQ(history.timesAsked(42, 42), std::vector<int>{1}) << "Carla's round 3";
}

} // namespace
