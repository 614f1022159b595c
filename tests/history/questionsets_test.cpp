// Games played with players' own sets: read back whole from the history alone, counted for the
// fresh-first draw by set and text, and chosen in the statistics by their questions.
#include "fixturegames.h"
#include "historystatistics.h"

namespace {

const QString Erdkunde = QStringLiteral("Erdkunde 7b");
const QString Paris = QStringLiteral("Hauptstadt von <b>Frankreich</b> & Co?");

TEST_F(HistoryFolder, ASetsGameReadsBackWithItsTextsAndBoardWhateverBecameOfTheSet)
{
    PlayedGame played = setGame(QStringLiteral("Anna"), 19, Erdkunde, {Paris}, "RJW");
    played.rounds[0].layout = 5;
    played.rounds[1].question = QStringLiteral("Eine ältere Fassung der Frage 21?"); // the bank reworded since
    {
        GameHistory history(path);
        ASSERT_TRUE(history.store(played));
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Ben"), 1, "RR", 0, 1))); // 21 as the bank has it
    }
    GameHistory history(path); // a later start: no set, nothing but the file
    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(history.rounds(games[0].id).at(1).question, QStringLiteral("Die Beatles stammen aus der englischen Stadt ...?"));
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM shown")), QStringList{"5"}); // Paris; 21 in two wordings; 41; 1
    EXPECT_EQ(games[1].questionSet, Erdkunde);
    const std::vector<RoundRecord> rounds = history.rounds(games[1].id);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].questionSet, Erdkunde);
    EXPECT_EQ(rounds[0].questionNumber, 0);
    EXPECT_EQ(rounds[0].category, QStringLiteral("Eigene"));
    EXPECT_EQ(rounds[0].question, QStringLiteral("Hauptstadt von <b>Frankreich</b> & Co?"));
    EXPECT_EQ(rounds[0].answers, (std::array<QString, 4>{"Hauptstadt von <b>Frankreich</b> & Co? A",
                                                         "Hauptstadt von <b>Frankreich</b> & Co? B",
                                                         "Hauptstadt von <b>Frankreich</b> & Co? C",
                                                         "Hauptstadt von <b>Frankreich</b> & Co? D"}));
    EXPECT_EQ(rounds[0].layout, 5);
    // A round the set does not cover asked Kolibrix's question, as it was shown then.
    EXPECT_EQ(rounds[1].questionSet, QString());
    EXPECT_EQ(rounds[1].questionNumber, 21);
    EXPECT_EQ(rounds[1].question, QStringLiteral("Eine ältere Fassung der Frage 21?"));
    EXPECT_EQ(rounds[1].layout, 2);
    EXPECT_TRUE(rounds[1].jokerUsed);
    EXPECT_EQ(rounds[2].chosen, std::optional<int>(2));
}

TEST_F(HistoryFolder, QuestionsOfASetAreCountedBySetAndText)
{
    const QString musik = QStringLiteral("Musik");
    const QString berg = QStringLiteral("Höchster Berg?"), fluss = QStringLiteral("Längster Fluss?");
    GameHistory history(path), another(path);
    ASSERT_TRUE(history.store(setGame(QStringLiteral("Anna"), 1, Erdkunde, {Paris, berg}, "RRR")));
    ASSERT_TRUE(history.store(setGame(QStringLiteral("Ben"), 1, musik, {Paris}, "R")));
    const QStringList asked = {Paris, berg, fluss, QStringLiteral("hauptstadt von <b>frankreich</b> & co?")};
    EXPECT_EQ(history.timesAskedInSet(Erdkunde, asked), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(history.timesAskedInSet(musik, asked), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(history.timesAskedInSet(QStringLiteral("Neu"), asked), (std::vector<int>{0, 0, 0, 0}));
    // Round 3 of Anna's game asked Kolibrix's question 41; the sets' rounds are none of the bank's.
    EXPECT_EQ(history.timesAsked(1, 1), (std::vector<int>{0}));
    EXPECT_EQ(history.timesAsked(41, 41), (std::vector<int>{1}));

    // Games stored since, by this copy or another, count on.
    ASSERT_TRUE(another.store(setGame(QStringLiteral("Cleo"), 1, Erdkunde, {Paris, fluss}, "RR")));
    PlayedGame reworded = setGame(QStringLiteral("Cleo"), 1, Erdkunde, {Paris}, "R");
    reworded.rounds[0].answers[1] = QStringLiteral("Marseille"); // the set's answers changed since
    ASSERT_TRUE(history.store(reworded));
    EXPECT_EQ(history.timesAskedInSet(Erdkunde, asked), (std::vector<int>{3, 1, 1, 0}));
    EXPECT_EQ(GameHistory(path).timesAskedInSet(Erdkunde, asked), (std::vector<int>{3, 1, 1, 0}));

    // Cleared, every count starts over.
    ASSERT_TRUE(history.clear());
    EXPECT_EQ(history.timesAskedInSet(Erdkunde, {Paris}), (std::vector<int>{0}));
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM shown")), QStringList{"0"}); // no set's text stays
    EXPECT_EQ(history.timesAskedInSet(QString(), {Paris}), std::nullopt); // Kolibrix's are counted by number
}

TEST(QuestionsOfASetWithoutAHistory, AreNotKnown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"))));
    GameHistory history(dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite")));
    EXPECT_EQ(history.timesAskedInSet(Erdkunde, {Paris}), std::nullopt);
    EXPECT_TRUE(history.playedSets().isEmpty());
}

// Four games, the figures worked out by hand:
//   Anna Kolibrix's 12 points R R W   questions 1, 21, 41
//   Anna Erdkunde   30 points R R W   Paris, Fluss, and Kolibrix's 41 in round 3
//   Ben  Erdkunde    8 points R W     Paris, Berg
//   Ben  Musik      20 points W       Paris
struct ChosenStatistics : HistoryFolder {
    GameHistory history{path};
    void SetUp() override
    {
        const QString fluss = QStringLiteral("Längster Fluss?"), berg = QStringLiteral("Höchster Berg?");
        const PlayedGame games[] = {
            fixtureGame(QStringLiteral("Anna"), 12, "RRW", 0, 1),
            setGame(QStringLiteral("Anna"), 30, Erdkunde, {Paris, fluss}, "RRW", 2),
            setGame(QStringLiteral("Ben"), 8, Erdkunde, {Paris, berg}, "RW", 3),
            setGame(QStringLiteral("Ben"), 20, QStringLiteral("Musik"), {Paris}, "W", 4),
        };
        for (const PlayedGame& g : games)
            ASSERT_TRUE(history.store(g));
    }
};

TEST_F(ChosenStatistics, CountWithinTheQuestionsChosen)
{
    struct Case {
        const char* what;
        QString player;
        QuestionChoice questions;
        int games, met, best;
        std::vector<int> lastPoints;
        std::array<int, 3> askedInRound;
    };
    const Case cases[] = {
        {"all", {}, QuestionChoice::all(), 4, 7, 30, {12, 30, 8, 20}, {4, 3, 2}},
        {"Kolibrix's", {}, QuestionChoice::kolibrix(), 1, 3, 12, {12}, {1, 1, 1}},
        {"a set", {}, QuestionChoice::set(Erdkunde), 2, 3, 30, {30, 8}, {2, 2, 1}},
        {"a set and a name", QStringLiteral("Anna"), QuestionChoice::set(Erdkunde), 1, 2, 30, {30}, {1, 1, 1}},
        {"another set", {}, QuestionChoice::set(QStringLiteral("Musik")), 1, 1, 20, {20}, {1, 0, 0}},
        {"Kolibrix's and a name", QStringLiteral("Ben"), QuestionChoice::kolibrix(), 0, 0, 0, {}, {0, 0, 0}},
        {"a set never played", {}, QuestionChoice::set(QStringLiteral("Neu")), 0, 0, 0, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const HistoryStatistics s = HistoryStatistics::compute(history, c.player, 20, c.questions);
        EXPECT_EQ(s.games, c.games) << c.what;
        EXPECT_EQ(s.questionsMet, c.met) << c.what;
        EXPECT_EQ(s.bestPoints, c.best) << c.what;
        EXPECT_EQ(s.lastPoints, c.lastPoints) << c.what;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(s.categories[i].asked, c.askedInRound[i]) << c.what << " round " << i + 1;
        EXPECT_EQ(s.gameList.size(), std::size_t(c.games)) << c.what;
        EXPECT_EQ(history.games(c.player, c.questions).size(), std::size_t(c.games)) << c.what;
        EXPECT_EQ(s.sets, (QStringList{"Erdkunde 7b", "Musik"})) << c.what;
    }
    EXPECT_EQ(HistoryStatistics::compute(history, QString(), 20, QuestionChoice::set(Erdkunde)).categories[1].right, 1);
}

} // namespace
