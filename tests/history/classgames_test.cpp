// A Klassenquiz in the history: stored whole in one transaction and read back with every
// player's answers; listed among the games as a game of its own kind but counted in none of a
// player's figures, asked counts, boxes or high-score tables; gone with "Verlauf löschen".
#include "fixturegames.h"
#include "historystatistics.h"

namespace {

// Anna all right but round 20 (a joker in round 2); the name that tries SQL wrong in most
// rounds; Cleo joins in round 5 and leaves round 6 unanswered.
const std::vector<ClassFixturePlayer> ThreePlayers = {
    {QStringLiteral("Anna"), 1, 19000, "AaAAAAAAAAAAAAAAAAAB"},
    {QStringLiteral("Bo'b\"); DROP TABLE games; --"), 2, 4000, "ABCDBBBBBBBBBBBBBBAC"},
    {QStringLiteral("<b>Cleo</b>"), 2, 4000, "....A-CCCCCCCCCCCCBD"},
};

using ClassHistory = HistoryFolder;

TEST_F(ClassHistory, AClassGameIsReadBackAsItWasStored)
{
    const ClassGame stored = classFixture(ThreePlayers, QStringLiteral("Klasse 7b"));
    {
        GameHistory history(path);
        ASSERT_TRUE(history.storeClassGame(stored));
    }
    GameHistory history(path);
    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].classGame);
    EXPECT_EQ(games[0].players, 3);
    EXPECT_EQ(games[0].bestTenths, 19000);
    EXPECT_EQ(games[0].questionSet, QStringLiteral("Klasse 7b"));
    EXPECT_EQ(games[0].when, QDateTime(QDate(2027, 1, 4), QTime(10, 30), Qt::UTC));

    const std::optional<ClassGame> read = history.classGame(games[0].id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->questionSet, QStringLiteral("Klasse 7b"));
    ASSERT_EQ(read->rounds.size(), 20u);
    for (std::size_t r = 0; r < 20; ++r) {
        const RoundRecord& a = read->rounds[r];
        const RoundRecord& b = stored.rounds[r];
        EXPECT_EQ(a.round, int(r) + 1);
        EXPECT_EQ(std::tie(a.category, a.questionSet, a.questionNumber, a.question, a.answers, a.layout),
                  std::tie(b.category, b.questionSet, b.questionNumber, b.question, b.answers, b.layout)) << r;
    }
    EXPECT_EQ(read->rounds[0].question, QStringLiteral("Klasse 7b: Frage 1"));
    ASSERT_EQ(read->players.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ClassPlayerResult& a = read->players[i];
        const ClassPlayerResult& b = stored.players[i];
        EXPECT_EQ(std::tie(a.name, a.place, a.points, a.rightAnswers, a.jokersLeft, a.jokerBonus),
                  std::tie(b.name, b.place, b.points, b.rightAnswers, b.jokersLeft, b.jokerBonus)) << i;
        ASSERT_EQ(a.answers.size(), 20u) << i;
        for (std::size_t r = 0; r < 20; ++r)
            EXPECT_EQ(std::tie(a.answers[r].played, a.answers[r].chosen, a.answers[r].tenths, a.answers[r].pointsWon,
                               a.answers[r].jokerUsed, a.answers[r].removed),
                      std::tie(b.answers[r].played, b.answers[r].chosen, b.answers[r].tenths, b.answers[r].pointsWon,
                               b.answers[r].jokerUsed, b.answers[r].removed)) << i << " round " << r + 1;
    }
    // What the fixture says in words: Anna's joker, Cleo's late start and her round without an answer.
    EXPECT_TRUE(read->players[0].answers[1].jokerUsed);
    EXPECT_EQ(read->players[0].answers[1].removed, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(read->players[2].answers[3].played);
    EXPECT_TRUE(read->players[2].answers[4].played);
    EXPECT_FALSE(read->players[2].answers[5].chosen.has_value());
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM class_answers WHERE played = 0")), QStringList{"4"});
    EXPECT_EQ(history.classGame(games[0].id + 1), std::nullopt);
}

// Each phone's usual round trip goes in with its player and comes back; one never measured is
// NULL in the file and not known when read.
TEST_F(ClassHistory, EachPhonesUsualRoundTripIsKept)
{
    ClassGame stored = classFixture(ThreePlayers);
    const int trips[] = {42, 0, -1};
    for (std::size_t i = 0; i < 3; ++i)
        stored.players[i].roundTripMs = trips[i];
    GameHistory history(path);
    ASSERT_TRUE(history.storeClassGame(stored));
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT IFNULL(round_trip_ms, 'NULL') FROM class_players ORDER BY position")),
              (QStringList{"42", "0", "NULL"}));
    const std::optional<ClassGame> read = history.classGame(history.games().front().id);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->players.size(), 3u);
    EXPECT_EQ(read->players[0].roundTripMs, 42);
    EXPECT_EQ(read->players[1].roundTripMs, 0);
    EXPECT_EQ(read->players[2].roundTripMs, -1);
}

// Nothing a single player's history holds moves for a class game: the figures, the names to
// choose, the fresh-first counts, the boxes, a set's table. The score file is not the
// history's at all.
TEST_F(ClassHistory, AClassGameCountsInNoPlayersFiguresCountsBoxesOrTables)
{
    GameHistory history(path);
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Dora"), 12, "RRW")));
    ASSERT_TRUE(history.store(setGame(QStringLiteral("Dora"), 7, QStringLiteral("Klasse 7b"), {"Frage?"}, "W", 1)));
    const HistoryStatistics before = HistoryStatistics::compute(history);
    const std::optional<std::vector<int>> askedBefore = history.timesAsked(1, 400);
    const std::optional<std::vector<int>> setAskedBefore =
        history.timesAskedInSet(QStringLiteral("Klasse 7b"), {"Frage?", "Klasse 7b: Frage 1"});
    const QStringList boxesBefore = inspect(path, QStringLiteral("SELECT question_set || '|' || question || '|' || "
                                                                 "question_text || '|' || box FROM boxes ORDER BY 1"));
    const QStringList tableBefore = inspect(path, QStringLiteral("SELECT place || '|' || points || '|' || name "
                                                                 "FROM set_highscores ORDER BY place"));
    ASSERT_TRUE(askedBefore && setAskedBefore);

    ASSERT_TRUE(history.storeClassGame(classFixture(ThreePlayers, QStringLiteral("Klasse 7b"))));
    ASSERT_TRUE(history.storeClassGame(classFixture(ThreePlayers)));

    const HistoryStatistics after = HistoryStatistics::compute(history);
    EXPECT_EQ(after.games, 2);
    EXPECT_EQ(std::tie(after.won, after.bestPoints, after.averagePoints, after.commonRound, after.questionsMet),
              std::tie(before.won, before.bestPoints, before.averagePoints, before.commonRound, before.questionsMet));
    for (std::size_t i = 0; i < after.categories.size(); ++i)
        EXPECT_EQ(std::tie(after.categories[i].asked, after.categories[i].right),
                  std::tie(before.categories[i].asked, before.categories[i].right)) << i;
    EXPECT_EQ(after.lastPoints, before.lastPoints);
    EXPECT_EQ(history.players(), QStringList{"Dora"}); // no child's name among the players to choose
    EXPECT_EQ(history.timesAsked(1, 400), askedBefore);
    EXPECT_EQ(history.timesAskedInSet(QStringLiteral("Klasse 7b"), {"Frage?", "Klasse 7b: Frage 1"}), setAskedBefore);
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT question_set || '|' || question || '|' || question_text || '|' || box "
                                           "FROM boxes ORDER BY 1")),
              boxesBefore);
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT place || '|' || points || '|' || name FROM set_highscores ORDER BY place")),
              tableBefore);
}

// A class game is listed among all games and by its questions, never under one player's name.
TEST_F(ClassHistory, TheListShowsClassGamesByTheirQuestionsAndNeverUnderAName)
{
    GameHistory history(path);
    ClassGame ownQuestions = classFixture(ThreePlayers);
    ownQuestions.when = ownQuestions.when.addSecs(-3600);
    ASSERT_TRUE(history.storeClassGame(ownQuestions));                                    // 09:30
    PlayedGame anna = fixtureGame(QStringLiteral("Anna"), 12, "RRW", 0, 60);                // 21:00 the day before
    anna.when = QDateTime(QDate(2027, 1, 4), QTime(10, 0), Qt::UTC);
    ASSERT_TRUE(history.store(anna));                                                       // 10:00
    ASSERT_TRUE(history.storeClassGame(classFixture(ThreePlayers, QStringLiteral("Quiz")))); // 10:30

    struct Case {
        const char* what;
        QString player;
        QuestionChoice questions;
        std::vector<bool> classGames; // newest first
    };
    const Case cases[] = {
        {"all, by the time they ended", QString(), QuestionChoice::all(), {true, false, true}},
        {"Kolibrix's own", QString(), QuestionChoice::kolibrix(), {false, true}},
        {"the set", QString(), QuestionChoice::set(QStringLiteral("Quiz")), {true}},
        {"one name", QStringLiteral("Anna"), QuestionChoice::all(), {false}},
        {"a child's name", QStringLiteral("Anna"), QuestionChoice::set(QStringLiteral("Quiz")), {}},
    };
    for (const Case& c : cases) {
        std::vector<bool> kinds;
        for (const GameSummary& g : history.games(c.player, c.questions))
            kinds.push_back(g.classGame);
        EXPECT_EQ(kinds, c.classGames) << c.what;
    }
    EXPECT_EQ(history.playedSets(), QStringList{"Quiz"});
}

// Only a whole class game goes in: 1 to 400 rounds and each player's answer for every one of them.
TEST_F(ClassHistory, AClassGameThatIsNotWholeIsRefused)
{
    GameHistory history(path);
    ClassGame aRoundWithoutAnswers = classFixture(ThreePlayers);
    aRoundWithoutAnswers.rounds.pop_back();
    ClassGame anAnswerShort = classFixture(ThreePlayers);
    anAnswerShort.players[1].answers.pop_back();
    ClassGame noRounds = classFixture(ThreePlayers, QString(), 0, 0);
    const std::pair<const char*, ClassGame> cases[] = {
        {"a round more in the answers than in the game", aRoundWithoutAnswers},
        {"a player with nineteen answers", anAnswerShort},
        {"no players", classFixture({})},
        {"no rounds", noRounds},
        {"401 rounds", classFixture(ThreePlayers, QString(), 0, 401)},
    };
    for (const auto& [what, game] : cases)
        EXPECT_FALSE(history.storeClassGame(game)) << what;
    EXPECT_TRUE(history.games().empty());
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM shown")), QStringList{"0"});
}

// A lesson is as long as the teacher made it: one round, seven, or a set's 400 questions, each
// read back with all its rounds and listed with the rounds it played.
TEST_F(ClassHistory, AClassGameOfAnyLengthFromOneTo400RoundsIsKept)
{
    GameHistory history(path);
    for (const int rounds : {1, 7, 400}) {
        const ClassGame stored = classFixture(ThreePlayers, QStringLiteral("Klasse 7b"), 0, rounds);
        ASSERT_TRUE(history.storeClassGame(stored)) << rounds;
        const GameSummary listed = history.games().front();
        EXPECT_EQ(listed.roundReached, rounds);
        const std::optional<ClassGame> read = history.classGame(listed.id);
        ASSERT_TRUE(read) << rounds;
        ASSERT_EQ(read->rounds.size(), std::size_t(rounds));
        EXPECT_EQ(read->rounds.back().round, rounds);
        for (const ClassPlayerResult& p : read->players)
            EXPECT_EQ(p.answers.size(), std::size_t(rounds)) << rounds;
    }
    const std::optional<ClassGame> longest = history.classGame(history.games().front().id);
    // Round 400 asks Kolibrix's question 381 (20 · 399 + 1, from the first again after 400).
    EXPECT_EQ(longest->rounds[399].questionNumber, 381);
    EXPECT_EQ(longest->players[0].answers[399].chosen, std::optional<int>(1)); // Anna's twentieth move, B
    EXPECT_EQ(history.games().size(), 3u);
}

// A write that fails half-way leaves nothing of the class game, not even its questions.
TEST_F(ClassHistory, AClassGameGoesInWholeOrNotAtAll)
{
    {
        GameHistory history(path);
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 12, "R")));
    }
    inspect(path, QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON class_answers WHEN NEW.position = 3 "
                                 "BEGIN SELECT RAISE(ABORT, 'full'); END"));
    GameHistory history(path);
    EXPECT_FALSE(history.storeClassGame(classFixture(ThreePlayers)));
    for (const char* table : {"class_games", "class_rounds", "class_players", "class_answers"})
        EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringList{"0"})
            << table;
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM shown")), QStringList{"1"});
    EXPECT_EQ(history.games().size(), 1u);
}

// "Verlauf löschen": the children's names and answers go with every other game.
TEST_F(ClassHistory, ClearingTheHistoryRemovesTheClassGames)
{
    GameHistory history(path);
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 12, "RRW")));
    ASSERT_TRUE(history.storeClassGame(classFixture(ThreePlayers, QStringLiteral("Quiz"))));
    ASSERT_TRUE(history.clear());
    EXPECT_TRUE(history.games().empty());
    EXPECT_TRUE(history.playedSets().isEmpty());
    for (const char* table : {"class_games", "class_rounds", "class_players", "class_answers", "shown"})
        EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringList{"0"})
            << table;
    EXPECT_FALSE(fileBytes(path).contains("Cleo"));
    ASSERT_TRUE(history.storeClassGame(classFixture(ThreePlayers))); // and a new one goes in after
    EXPECT_EQ(history.games().size(), 1u);
}

// How the class answered each round, as its Rückblick counts it: a late joiner counts from the
// round he joined, no answer counts among those who played but for no answer, and a round
// stands out when fewer than half of those who played it were right.
TEST(ClassRoundTally, CountsEachAnswerOfThoseWhoPlayedTheRound)
{
    const ClassGame game = classFixture({{QStringLiteral("A"), 1, 0, "AAAAAAAAAAAAAAAAAAAA"},
                                         {QStringLiteral("B"), 2, 0, "BAbABBBBBBBBBBBBBBBB"},
                                         {QStringLiteral("C"), 3, 0, "..CD-CCCCCCCCCCCCCCC"},
                                         {QStringLiteral("D"), 4, 0, "....BBBBBBBBBBBBBBBB"}});
    struct Case {
        int round;
        std::array<int, 4> counts;
        int played, jokers;
        bool mostlyWrong;
    };
    const Case cases[] = {
        {1, {1, 1, 0, 0}, 2, 0, false}, // half of two: not fewer than half
        {2, {2, 0, 0, 0}, 2, 0, false},
        {3, {1, 1, 1, 0}, 3, 1, true},  // one of three, a joker used
        {4, {2, 0, 0, 1}, 3, 0, false},
        {5, {1, 2, 0, 0}, 4, 0, true},  // C gave no answer
        {6, {1, 2, 1, 0}, 4, 0, true},
    };
    const std::vector<ClassRoundTally> tallies = ClassRoundTally::of(game);
    ASSERT_EQ(tallies.size(), 20u);
    for (const Case& c : cases) {
        const ClassRoundTally& t = tallies[std::size_t(c.round - 1)];
        EXPECT_EQ(t.round.round, c.round);
        EXPECT_EQ(t.counts, c.counts) << c.round;
        EXPECT_EQ(t.played, c.played) << c.round;
        EXPECT_EQ(t.jokers, c.jokers) << c.round;
        EXPECT_EQ(t.mostlyWrong(), c.mostlyWrong) << c.round;
    }
}

} // namespace
