// The record of the rounds a game keeps for the look back afterwards, against the core alone.
#include "coregame.h"
#include "questionbank.h"

namespace {

struct GameRecord : CoreGame {
    GameRecord() : CoreGame(11) {}

    const RoundRecord& last() const { return game.record().back(); }
    // The record carries the question it asked, as the bank has it and the player read it
    // (the bank doubles an "&" for the play screen's labels).
    static void expectQuestionOfItsRound(const RoundRecord& r)
    {
        const int first = 20 * (r.round - 1) + 1;
        EXPECT_GE(r.questionNumber, first) << r.round;
        EXPECT_LE(r.questionNumber, first + 19) << r.round;
        const QuestionEntry* entry = QuestionBank::find(r.questionNumber);
        ASSERT_NE(entry, nullptr);
        const auto read = [](QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); };
        EXPECT_EQ(r.question, read(entry->Question));
        EXPECT_EQ(r.answers, (std::array<QString, 4>{read(entry->AnswerA), read(entry->AnswerB), read(entry->AnswerC),
                                                     read(entry->AnswerD)}));
        EXPECT_TRUE(r.questionSet.isEmpty());
    }
};

TEST_F(GameRecord, AWonGameKeepsAllTwentyRoundsInOrder)
{
    // Categories and start points of the twenty rounds, in tenths, by the round table.
    const char* categories[] = {"Film", "Musik", "Geschichte", "Fußball", "Biologie", "Fun", "Computer",
                                "Führerschein", "Geografie", "Religion", "Der Mensch", "Formel 1", "USA",
                                "Internet", "Physik", "Astronomie", "Chemie", "Politik", "Sport", "???"};
    const int startPoints[] = {600, 600, 600, 600, 600, 1000, 1000, 1000, 1000, 1000,
                               2000, 2000, 2000, 2000, 2000, 5000, 5000, 5000, 5000, 10000};
    game.start(QStringLiteral("Anna"));
    EXPECT_TRUE(game.record().empty()); // a round enters once its question is closed
    toQuestion();
    std::vector<int> layouts; // how the board laid the answers out, round by round
    for (int round = 1; round <= 20; ++round) {
        ticks(round); // round n is answered after n tenths
        layouts.push_back(game.layout());
        game.answer(Game::A);
        if (round < 20)
            toQuestion();
    }
    ASSERT_EQ(game.phase(), Game::Phase::Over);
    ASSERT_EQ(game.record().size(), 20u);
    const int decay[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 5, 5, 5, 5, 10};
    for (int i = 0; i < 20; ++i) {
        const RoundRecord& r = game.record()[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.round, i + 1);
        EXPECT_EQ(r.category, QString::fromUtf8(categories[i]));
        expectQuestionOfItsRound(r);
        EXPECT_EQ(r.chosen, 0);
        EXPECT_TRUE(r.right());
        EXPECT_FALSE(r.jokerUsed);
        EXPECT_EQ(r.tenths, i + 1);
        EXPECT_EQ(r.layout, layouts[static_cast<std::size_t>(i)]) << i + 1;
        EXPECT_EQ(r.pointsWon, startPoints[i] - (i + 1) * decay[i]) << i + 1;
    }
    // Round 20's 1000 points less 20 tenths of 1 point; the bonus of 500 is not a round's.
    EXPECT_EQ(last().pointsWon, 9800);
}

TEST_F(GameRecord, AGameLostInRoundThreeEndsWithTheWrongAnswer)
{
    game.start(QStringLiteral("Ben"));
    toQuestion();
    ticks(12);
    game.answer(Game::A);
    toQuestion();
    ticks(45);
    game.answer(Game::A);
    toQuestion();
    ticks(87);
    game.answer(Game::C);
    ASSERT_EQ(game.record().size(), 3u);
    const RoundRecord& first = game.record()[0];
    EXPECT_EQ(first.pointsWon, 588);
    EXPECT_EQ(first.tenths, 12);
    EXPECT_EQ(game.record()[1].pointsWon, 555);
    EXPECT_EQ(game.record()[1].tenths, 45);
    EXPECT_EQ(last().round, 3);
    EXPECT_EQ(last().category, QStringLiteral("Geschichte"));
    expectQuestionOfItsRound(last());
    EXPECT_EQ(last().chosen, 2);
    EXPECT_FALSE(last().right());
    EXPECT_FALSE(last().timedOut());
    EXPECT_EQ(last().pointsWon, 0);
    EXPECT_EQ(last().tenths, 87);

    // The game is over: nothing more is recorded.
    game.answer(Game::A);
    ticks(400);
    EXPECT_EQ(game.record().size(), 3u);
}

TEST_F(GameRecord, ATimeOutIsARoundWithoutAnAnswerAndThirtySeconds)
{
    game.start(QStringLiteral("Cem"));
    toQuestion();
    answerRightUntil(6);
    ticks(300);
    ASSERT_EQ(game.phase(), Game::Phase::Over);
    ASSERT_EQ(game.record().size(), 6u);
    EXPECT_EQ(last().round, 6);
    EXPECT_EQ(last().category, QStringLiteral("Fun"));
    EXPECT_TRUE(last().timedOut());
    EXPECT_FALSE(last().right());
    EXPECT_EQ(last().tenths, 300);
    EXPECT_EQ(last().pointsWon, 0);
}

TEST_F(GameRecord, AJokerIsRecordedWithTheTwoAnswersItTookAndTheClockItStopped)
{
    game.start(QStringLiteral("Dana"));
    toQuestion();
    ticks(40);
    game.useJoker(Game::Left);
    ticks(50); // the clock stands still after a joker
    game.answer(Game::A);
    // The second joker, pressed under the next round's category panel, belongs to that round.
    game.transitionTick();
    game.useJoker(Game::Right);
    toQuestion();
    ticks(7);
    game.answer(Game::A);
    toQuestion();
    game.answer(Game::B);

    ASSERT_EQ(game.record().size(), 3u);
    for (std::size_t i : {0u, 1u}) {
        const RoundRecord& r = game.record()[i];
        EXPECT_TRUE(r.jokerUsed) << i;
        EXPECT_FALSE(r.removed[0]) << i; // the right answer is never taken
        EXPECT_EQ(std::count(r.removed.begin(), r.removed.end(), true), 2) << i;
    }
    EXPECT_EQ(game.record()[0].tenths, 40);
    EXPECT_EQ(game.record()[0].pointsWon, 560);
    EXPECT_EQ(game.record()[1].tenths, 7);
    EXPECT_EQ(game.record()[1].pointsWon, 593);
    EXPECT_FALSE(last().jokerUsed);
    EXPECT_EQ(last().removed, (std::array<bool, 4>{}));
    EXPECT_EQ(last().chosen, 1);
}

TEST_F(GameRecord, TheLastGameStaysUntilTheNextOk)
{
    game.start(QStringLiteral("Emil"));
    toQuestion();
    game.answer(Game::A);
    toQuestion();
    game.answer(Game::D);
    ASSERT_EQ(game.record().size(), 2u);
    game.playAgain();
    EXPECT_EQ(game.record().size(), 2u); // "Noch mal" leads to the welcome screen; the last game is still there
    EXPECT_EQ(last().chosen, 3);
    game.start(QStringLiteral("Emil"));
    EXPECT_TRUE(game.record().empty());
    toQuestion();
    game.answer(Game::A);
    ASSERT_EQ(game.record().size(), 1u);
    EXPECT_EQ(last().round, 1);
}

} // namespace
