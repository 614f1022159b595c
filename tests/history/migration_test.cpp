// A history of version 1, as the game wrote it before question sets, taken to version 2 and on
// to 3 when the game opens it: every game kept, each round with its question and answers as the
// bank shows them, each question asked with the box its games gave it. The file is made from tests/history/version1-history.sql, a dump of a real one.
#include "fixturegames.h"
#include "historystatistics.h"
#include <QTextStream>

namespace {

// Runs the dump's statements one by one into a new SQLite file at `path`.
void loadDump(const QString& dump, const QString& path)
{
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << dump.toStdString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dump"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        QTextStream in(&file);
        QString statement;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.endsWith(QLatin1Char(';'))) {
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
                statement.clear();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dump"));
}

struct Migration : HistoryFolder {
    void SetUp() override
    {
        loadDump(QStringLiteral(HISTORY_FIXTURES "/version1-history.sql"), path);
        ASSERT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    }
};

TEST_F(Migration, KeepsEveryGameAndGivesItsRoundsTheTextsAsShown)
{
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    EXPECT_TRUE(history.setAside().isEmpty());
    EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"5"});

    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 3u);
    const QString names[] = {"Ben", "O'Brien & Söhne", "Anna"};
    const PlayedGame::Outcome outcomes[] = {PlayedGame::Outcome::Won, PlayedGame::Outcome::TimedOut,
                                            PlayedGame::Outcome::Lost};
    const int points[] = {5300, 6, 12}, reached[] = {20, 3, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(games[i].player, names[i]) << i;
        EXPECT_EQ(games[i].outcome, outcomes[i]) << i;
        EXPECT_EQ(games[i].points, points[i]) << i;
        EXPECT_EQ(games[i].roundReached, reached[i]) << i;
        EXPECT_EQ(games[i].questionSet, QString()) << i; // Kolibrix's own questions
        EXPECT_EQ(history.rounds(games[i].id).size(), std::size_t(reached[i])) << i;
    }
    EXPECT_EQ(games[2].when, QDateTime(QDate(2026, 12, 1), QTime(20, 1), Qt::UTC));

    struct Shown {
        std::size_t game, round;
        int number;
        const char* question;
        std::array<const char*, 4> answers;
    };
    const Shown shown[] = {
        {2, 1, 1, "Wie heißt die Aufzeichnung, nach der der Regisseur bei den Aufnahmen arbeitet?",
         {"Drehbuch", "Comic", "Schiebbuch", "Bilderbuch"}},
        // The bank doubles "&" for its labels; the round showed one.
        {1, 2, 22, "Welches Duo sang `The Sound of Silence`?",
         {"Simon & Garfunkel", "Everly Brothers", "Righteous Brothers", "Carpenters"}},
        {1, 3, 42, "In welchem Jahr begann der Zweite Weltkrieg?", {"1939", "1938", "1941", "1914"}},
        {0, 20, 381, "Wer malte das Bild `Das Mädchen mit dem Perlenohrring`?",
         {"Johannes Vermeer", "Rembrandt van Rijn", "Frans Hals", "Pieter de Hooch"}},
    };
    for (const Shown& s : shown) {
        const RoundRecord r = history.rounds(games[s.game].id).at(s.round - 1);
        EXPECT_EQ(r.questionNumber, s.number);
        EXPECT_EQ(r.question, QString::fromUtf8(s.question));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(r.answers[i], QString::fromUtf8(s.answers[i])) << s.number << " answer " << i;
        EXPECT_EQ(r.layout, 0) << s.number; // version 1 did not keep where the board showed them
        EXPECT_EQ(r.questionSet, QString());
    }
    // What version 1 kept of a round stays: the joker and what it took, the time out.
    const std::vector<RoundRecord> obrien = history.rounds(games[1].id);
    EXPECT_TRUE(obrien[1].jokerUsed);
    EXPECT_EQ(obrien[1].removed, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(obrien[1].pointsWon, 98);
    EXPECT_TRUE(obrien[2].timedOut());
    EXPECT_EQ(obrien[2].tenths, 300);
}

TEST_F(Migration, TheGamesCountOnForFreshQuestionsAndStatisticsAndNewGamesGoIn)
{
    GameHistory history(path);
    EXPECT_EQ(history.timesAsked(1, 3), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(history.timesAsked(21, 22), (std::vector<int>{2, 1}));
    const HistoryStatistics s = HistoryStatistics::compute(history, QString(), 20, QuestionChoice::kolibrix());
    EXPECT_EQ(s.games, 3);
    EXPECT_EQ(s.questionsMet, 23); // Ben's 20, and 2, 22, 42
    ASSERT_TRUE(history.store(setGame(QStringLiteral("Anna"), 40, QStringLiteral("Erdkunde"),
                                      {QStringLiteral("Hauptstadt von Frankreich?")}, "RW", 9)));
    EXPECT_EQ(history.games().size(), 4u);
    EXPECT_EQ(history.playedSets(), QStringList{"Erdkunde"});
}

// The boxes of "Üben" come from the games, the first game first, as if they had been played
// with boxes: Anna R R W, O'Brien R J T, Ben twenty right.
TEST_F(Migration, TheQuestionsGetTheBoxesTheirGamesGaveThem)
{
    GameHistory history(path);
    const std::optional<QuestionBoxes> boxes = history.boxes();
    ASSERT_TRUE(boxes);
    const std::pair<int, int> expected[] = {
        {1, 3}, {21, 3}, {41, 2}, // Anna's, then Ben's: right twice; wrong, then right
        {2, 2}, {22, 2}, {42, 1}, // O'Brien's: right, right after a joker, the time ran out
        {61, 2}, {381, 2},        // Ben's alone
        {3, 0}, {400, 0},
    };
    for (const auto& [number, box] : expected)
        EXPECT_EQ(boxes->of(QuestionKey::bank(number)), box) << number;
    EXPECT_EQ(boxes->asked().size(), 23u);
}

// The step to version 2 runs in one transaction: a file it cannot finish is left as it was,
// at version 1 with every game, and set aside as any file that is not the game's.
TEST_F(Migration, AStepThatFailsLeavesTheFileAtVersionOneWhole)
{
    inspect(path, QStringLiteral("CREATE TABLE settings (x)")); // another program's table in the way
    const QByteArray before = fileBytes(path);
    GameHistory history(path);
    EXPECT_EQ(history.open(), HistoryFile::State::Writable);
    ASSERT_FALSE(history.setAside().isEmpty());
    EXPECT_EQ(fileBytes(history.setAside()), before);
    EXPECT_EQ(inspect(history.setAside(), QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    EXPECT_EQ(inspect(history.setAside(), QStringLiteral("SELECT COUNT(*) FROM games")), QStringList{"3"});
    EXPECT_TRUE(history.games().empty());
}

// A history of version 3, as the game wrote it before the Klassenquiz, taken to version 4: every
// game, box, set's table and choice kept as it was, and class games go in beside them. The file
// is made from tests/history/version3-history.sql, a dump of one the game of version 3 wrote.
struct Version3Migration : HistoryFolder {
    void SetUp() override
    {
        loadDump(QStringLiteral(HISTORY_FIXTURES "/version3-history.sql"), path);
        ASSERT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"3"});
    }
};

TEST_F(Version3Migration, KeepsEveryGameBoxTableAndChoice)
{
    const QStringList boxesBefore = inspect(path, QStringLiteral("SELECT question_set || '|' || question || '|' || "
                                                                 "question_text || '|' || box FROM boxes ORDER BY 1"));
    ASSERT_EQ(boxesBefore.size(), 26);
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    EXPECT_TRUE(history.setAside().isEmpty());
    EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"5"});

    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 3u);
    const char* names[] = {"Anna", "Ben", "Anna"};
    const char* sets[] = {"", "Klasse 7b", ""};
    const int points[] = {5300, 30, 12}, reached[] = {20, 3, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(games[i].classGame) << i;
        EXPECT_EQ(games[i].player, QString::fromUtf8(names[i])) << i;
        EXPECT_EQ(games[i].questionSet, QString::fromUtf8(sets[i])) << i;
        EXPECT_EQ(games[i].points, points[i]) << i;
        EXPECT_EQ(history.rounds(games[i].id).size(), std::size_t(reached[i])) << i;
    }
    EXPECT_EQ(history.rounds(games[1].id)[0].question, QStringLiteral("Wer war Goethe?"));
    EXPECT_EQ(history.rounds(games[0].id)[19].layout, 4); // where the board showed it, as kept
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT question_set || '|' || question || '|' || question_text || '|' || box "
                                           "FROM boxes ORDER BY 1")),
              boxesBefore);
    EXPECT_EQ(history.highscores(QStringLiteral("Klasse 7b"))[0].name, QStringLiteral("Ben"));
    EXPECT_EQ(history.setting(QStringLiteral("questions")), QStringLiteral("Klasse 7b"));
    EXPECT_EQ(history.timesAsked(1, 2), (std::vector<int>{1, 1}));
}

TEST_F(Version3Migration, AClassGameGoesInBesideTheGamesKept)
{
    GameHistory history(path);
    ClassGame game = classFixture({{QStringLiteral("Mia"), 1, 500, "AAAAAAAAAAAAAAAAAAAA"}});
    ASSERT_TRUE(history.storeClassGame(game));
    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 4u);
    EXPECT_TRUE(games[0].classGame); // 2027, after the games of 2026
    EXPECT_EQ(HistoryStatistics::compute(history).games, 3);
    EXPECT_EQ(history.players(), (QStringList{"Anna", "Ben"}));
}

// A history of version 4, as the game wrote it when every class game had twenty rounds, taken to
// version 5: the games and the class game kept row for row, and a class game of any length goes
// in beside them. The file is made from tests/history/version4-history.sql, a dump of one the
// game of version 4 wrote, its class game added as that game stored one. Every question kept
// is one of four answers; games with a Wahr/Falsch question and a Schätzfrage go in beside them
// with the kind, the right number and the guess.
struct Version4Migration : HistoryFolder {
    void SetUp() override
    {
        loadDump(QStringLiteral(HISTORY_FIXTURES "/version4-history.sql"), path);
        ASSERT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"4"});
    }
};

TEST_F(Version4Migration, KeepsTheClassGameWholeAndTakesLessonsOfAnyLength)
{
    const QString everyAnswer = QStringLiteral("SELECT class_game || '|' || position || '|' || round || '|' || played || "
                                               "'|' || IFNULL(chosen, '-') || '|' || clock_tenths || '|' || "
                                               "points_tenths || '|' || joker || '|' || removed FROM class_answers ORDER BY 1");
    const QString everyRound = QStringLiteral("SELECT class_game || '|' || round || '|' || category || '|' || shown || '|' || "
                                              "layout FROM class_rounds ORDER BY 1");
    const QStringList answersBefore = inspect(path, everyAnswer), roundsBefore = inspect(path, everyRound);
    ASSERT_EQ(answersBefore.size(), 40);
    ASSERT_EQ(roundsBefore.size(), 20);
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    EXPECT_TRUE(history.setAside().isEmpty());
    EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA user_version")), QStringList{"5"});
    EXPECT_EQ(inspect(path, everyAnswer), answersBefore);
    EXPECT_EQ(inspect(path, everyRound), roundsBefore);
    EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA foreign_key_check")), QStringList());

    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 3u);
    const auto classGame = std::find_if(games.begin(), games.end(), [](const GameSummary& g) { return g.classGame; });
    ASSERT_NE(classGame, games.end());
    EXPECT_EQ(classGame->roundReached, 20);
    EXPECT_EQ(classGame->players, 2);
    EXPECT_EQ(classGame->questionSet, QStringLiteral("Klasse 7b"));
    const std::optional<ClassGame> kept = history.classGame(classGame->id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rounds[11].question, QStringLiteral("Frage 12 der 7b?"));
    ASSERT_EQ(kept->players.size(), 2u);
    EXPECT_EQ(kept->players[1].name, QStringLiteral("Ben"));
    EXPECT_EQ(kept->players[1].points, 660);
    EXPECT_FALSE(kept->players[1].answers[4].played);
    EXPECT_EQ(kept->players[1].answers[6].chosen, std::optional<int>(3));
    // Its phones' round trips were never measured: not known, NULL in the file.
    EXPECT_EQ(kept->players[0].roundTripMs, -1);
    EXPECT_EQ(kept->players[1].roundTripMs, -1);
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM class_players WHERE round_trip_ms IS NULL")),
              QStringList{"2"});

    // The bounds of twenty are gone: a lesson of 23 rounds goes in, and out again with "Verlauf löschen".
    ASSERT_TRUE(history.storeClassGame(classFixture({{QStringLiteral("Mia"), 1, 500, "A"}}, QString(), 0, 23)));
    const std::vector<GameSummary> after = history.games();
    const auto lesson = std::find_if(after.begin(), after.end(), [](const GameSummary& g) { return g.players == 1; });
    ASSERT_NE(lesson, after.end());
    EXPECT_EQ(lesson->roundReached, 23);
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT MAX(round) FROM class_answers")), QStringList{"23"});
    ASSERT_TRUE(history.clear());
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM class_answers")), QStringList{"0"});
}

TEST_F(Version4Migration, EveryQuestionKeptIsOneOfFourAnswers)
{
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    for (const GameSummary& game : history.games()) {
        SCOPED_TRACE(game.id);
        std::vector<RoundRecord> rounds = game.classGame ? history.classGame(game.id)->rounds : history.rounds(game.id);
        ASSERT_FALSE(rounds.empty());
        for (const RoundRecord& r : rounds) {
            EXPECT_EQ(r.kind, QuestionKind::Choice);
            EXPECT_FALSE(r.guess.has_value());
        }
        if (game.classGame)
            for (const ClassPlayerResult& p : history.classGame(game.id)->players)
                for (const ClassAnswer& a : p.answers)
                    EXPECT_FALSE(a.guess.has_value());
    }
}

TEST_F(Version4Migration, AGameKeepsEachKindTheGuessAndTheRightNumber)
{
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    PlayedGame game = setGame(QStringLiteral("Ida"), 10, QStringLiteral("Klasse 7b"),
                              {QStringLiteral("Die Erde ist rund."), QStringLiteral("Wie hoch ist der Kölner Dom?"),
                               QStringLiteral("Wie lang ist der Rhein?")},
                              "RRW");
    RoundRecord& trueFalse = game.rounds[0];
    trueFalse.kind = QuestionKind::TrueFalse;
    trueFalse.answers = {QStringLiteral("Wahr"), QStringLiteral("Falsch"), QString(), QString()};
    RoundRecord& close = game.rounds[1];
    close.kind = QuestionKind::Estimate;
    close.estimate = {157, QStringLiteral("Meter"), 5};
    close.answers = {QStringLiteral("157 Meter"), QString(), QString(), QString()};
    close.guess = 150.5;
    RoundRecord& far = game.rounds[2];
    far.kind = QuestionKind::Estimate;
    far.estimate = {1233, QStringLiteral("km"), 10};
    far.answers = {QStringLiteral("1233 km"), QString(), QString(), QString()};
    far.guess = -3;
    ASSERT_TRUE(history.store(game));

    const std::vector<GameSummary> games = history.games(QStringLiteral("Ida"));
    ASSERT_EQ(games.size(), 1u);
    const std::vector<RoundRecord> rounds = history.rounds(games[0].id);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].kind, QuestionKind::TrueFalse);
    EXPECT_EQ(rounds[0].answers[1], QStringLiteral("Falsch"));
    EXPECT_FALSE(rounds[0].guess.has_value());
    EXPECT_EQ(rounds[1].kind, QuestionKind::Estimate);
    EXPECT_DOUBLE_EQ(rounds[1].estimate.right, 157);
    EXPECT_EQ(rounds[1].estimate.unit, QStringLiteral("Meter"));
    EXPECT_DOUBLE_EQ(rounds[1].estimate.tolerance, 5);
    EXPECT_EQ(rounds[1].guess, 150.5);
    EXPECT_EQ(rounds[2].guess, -3.0);
    EXPECT_EQ(rounds[2].estimate.unit, QStringLiteral("km"));
}

// A class Schätzfrage keeps each player's guess, and its question its right number and tolerance.
TEST_F(Version4Migration, AClassGameKeepsEachGuess)
{
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    ClassGame game = classFixture({{QStringLiteral("Mia"), 1, 500, "ABAAAAAAAAAAAAAAAAAA"}, {QStringLiteral("Leo"), 2, 0, "-BBBBBBBBBBBBBBBBBBB"}});
    RoundRecord& round = game.rounds[0];
    round.kind = QuestionKind::Estimate;
    round.estimate = {157, QStringLiteral("Meter"), 2.5};
    round.answers = {QStringLiteral("157 Meter"), QString(), QString(), QString()};
    game.players[0].answers[0].guess = 150.25;
    game.players[1].answers[0].chosen.reset(); // no guess at all
    ASSERT_TRUE(history.storeClassGame(game));
    const std::vector<GameSummary> games = history.games();
    const auto stored = std::find_if(games.begin(), games.end(), [](const GameSummary& g) { return g.classGame && g.players == 2 && g.id > 1; });
    ASSERT_NE(stored, games.end());
    const std::optional<ClassGame> kept = history.classGame(stored->id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rounds[0].kind, QuestionKind::Estimate);
    EXPECT_DOUBLE_EQ(kept->rounds[0].estimate.tolerance, 2.5);
    EXPECT_EQ(kept->players[0].answers[0].guess, 150.25);
    EXPECT_FALSE(kept->players[1].answers[0].guess.has_value());
    EXPECT_FALSE(kept->players[0].answers[1].guess.has_value());
    const std::vector<ClassRoundTally> tallies = ClassRoundTally::of(*kept);
    EXPECT_EQ(tallies[0].guesses, std::vector<double>{150.25});
}

// A class game of version 4 had no teams: it reads back with none, and a game played in teams
// goes in beside it with its teams and each player's team, and out with "Verlauf löschen".
TEST_F(Version4Migration, KeepsTheClassGameWithoutTeamsAndTakesOneInTeams)
{
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    const auto classGame = [&history] {
        for (const GameSummary& g : history.games())
            if (g.classGame)
                return history.classGame(g.id);
        return std::optional<ClassGame>();
    };
    const std::optional<ClassGame> kept = classGame();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->teams.empty());
    EXPECT_EQ(kept->players[0].team, 0);

    ClassGame teams = classFixture({{QStringLiteral("Mia"), 1, 500, "A"}, {QStringLiteral("Noah"), 2, 0, "B"},
                                    {QStringLiteral("Ole"), 3, 0, "B"}});
    teams.players[0].team = 2;
    teams.players[1].team = 1;
    teams.players[2].team = 2;
    teams.teams = {{2, QStringLiteral("Füchse"), QStringLiteral("#6cb4ff"), 1, 250},
                   {1, QStringLiteral("Team Rot"), QStringLiteral("#ff5c5c"), 2, 0}};
    ASSERT_TRUE(history.storeClassGame(teams));
    EXPECT_EQ(inspect(path, QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    std::optional<ClassGame> read;
    for (const GameSummary& g : history.games())
        if (g.classGame && g.players == 3)
            read = history.classGame(g.id);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->teams.size(), 2u);
    EXPECT_EQ(std::tie(read->teams[0].team, read->teams[0].name, read->teams[0].colour, read->teams[0].place,
                       read->teams[0].points),
              std::make_tuple(2, QStringLiteral("Füchse"), QStringLiteral("#6cb4ff"), 1, 250));
    EXPECT_EQ(read->teams[1].name, QStringLiteral("Team Rot"));
    EXPECT_EQ(read->players[0].team, 2);
    EXPECT_EQ(read->players[1].team, 1);
    EXPECT_EQ(read->players[2].team, 2);
    ASSERT_TRUE(history.clear());
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM class_teams")), QStringList{"0"});
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM class_team_players")), QStringList{"0"});
}

// The open class room goes in beside the class game kept, and with "Verlauf löschen" out again.
TEST_F(Version4Migration, AnOpenClassRoomIsKeptBesideTheGames)
{
    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    EXPECT_EQ(history.classRoom(1000), std::nullopt);
    ASSERT_TRUE(history.storeClassRoom("{\"kind\":\"kolibrix-klassenraum\"}"));
    EXPECT_EQ(history.classRoom(1000), QByteArray("{\"kind\":\"kolibrix-klassenraum\"}"));
    EXPECT_EQ(history.games().size(), 3u);
    ASSERT_TRUE(history.clear());
    EXPECT_EQ(history.classRoom(1000), std::nullopt);
}

} // namespace
