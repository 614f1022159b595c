// A set's Wahr/Falsch and Schätzfragen in the single game and in Üben, against the core alone.
#include "answerlayouts.h"
#include "coregame.h"
#include "practice.h"
#include "questionsource.h"

namespace {

// The right answer goes first in the list whichever word it is, so Game::A is right in both
// variants; the last two answers stay empty.
Question trueFalse(bool rightIsTrue)
{
    Question q;
    q.set = QStringLiteral("Klasse 7b");
    q.category = QStringLiteral("Erdkunde");
    q.text = QStringLiteral("Die Donau fließt ins Schwarze Meer.");
    q.kind = QuestionKind::TrueFalse;
    q.answers = {rightIsTrue ? "Wahr" : "Falsch", rightIsTrue ? "Falsch" : "Wahr", "", ""};
    return q;
}

// The tolerance of 10 is a percentage: 10 % of 157 is 15.7, so guesses from 141.3 to 172.7 count
// as right.
Question estimate()
{
    Question q;
    q.set = QStringLiteral("Klasse 7b");
    q.category = QStringLiteral("Erdkunde");
    q.text = QStringLiteral("Wie hoch ist der Kölner Dom?");
    q.kind = QuestionKind::Estimate;
    q.estimate = {157, QStringLiteral("Meter"), 10};
    q.answers = {QStringLiteral("157 Meter"), "", "", ""};
    return q;
}

// Every round asks the same question.
struct OneQuestion : QuestionSource {
    Question asked;
    // Ignores the round and the random number, so a test knows the question in advance.
    Question question(int, double) override { return asked; }
    QString setName() const override { return asked.set; }
};

struct KindsInAGame : CoreGame {
    KindsInAGame() : CoreGame(11) {}
    OneQuestion source;
    // The question must be in the source before the game starts, because round 1 draws from it.
    // Can be called again on the same game after playAgain().
    void play(const Question& q)
    {
        source.asked = q;
        game.setQuestionSource(&source);
        startAndAsk();
    }
};

TEST_F(KindsInAGame, WahrStandsTopLeftAndFalschTopRightWhicheverIsRight)
{
    for (bool rightIsTrue : {true, false}) {
        SCOPED_TRACE(rightIsTrue);
        play(trueFalse(rightIsTrue));
        // slotOf() takes the answer's index, not its text: "Wahr" is answer 0 when it is right and
        // answer 1 otherwise.
        EXPECT_EQ(AnswerLayouts::slotOf(game.layout(), rightIsTrue ? 0 : 1), AnswerLayouts::TopLeft);
        EXPECT_EQ(AnswerLayouts::slotOf(game.layout(), rightIsTrue ? 1 : 0), AnswerLayouts::TopRight);
        game.answer(Game::A);
        EXPECT_EQ(game.round(), 2);
        game.playAgain();
    }
}

TEST_F(KindsInAGame, WahrFalschTakesNoJokerAndNoThirdOrFourthAnswer)
{
    play(trueFalse(true));
    EXPECT_FALSE(game.jokerFits());
    game.useJoker(Game::Left);
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_EQ(game.phase(), Game::Phase::Asking);
    // C and D are empty for this kind, so choosing them leaves the question open; B is the wrong
    // word and ends the game.
    game.answer(Game::C);
    game.answer(Game::D);
    EXPECT_TRUE(game.questionOpen());
    game.answer(Game::B);
    EXPECT_EQ(game.phase(), Game::Phase::Over);
    ASSERT_EQ(game.record().size(), 1u);
    EXPECT_EQ(game.record().back().kind, QuestionKind::TrueFalse);
    EXPECT_EQ(game.record().back().chosen, 1);
}

TEST_F(KindsInAGame, AGuessWithinTheToleranceIsRightAndKeptWithTheRightNumber)
{
    struct Case {
        double guess;
        bool right;
    };
    // 141.3 and 172.7 are the two ends of the tolerance and still count; 141 lies just below.
    for (const Case& c : {Case{157, true}, Case{141.3, true}, Case{172.7, true}, Case{141, false}, Case{200, false}}) {
        SCOPED_TRACE(c.guess);
        play(estimate());
        game.answer(Game::A); // a Schätzfrage is answered with its number only
        EXPECT_TRUE(game.questionOpen());
        game.useJoker(Game::Right);
        EXPECT_EQ(game.jokersLeft(), 2);
        ticks(5);
        game.estimate(c.guess);
        EXPECT_EQ(game.round(), c.right ? 2 : 1);
        EXPECT_EQ(game.phase(), c.right ? Game::Phase::Answered : Game::Phase::Over);
        const RoundRecord& r = game.record().back();
        EXPECT_EQ(r.kind, QuestionKind::Estimate);
        ASSERT_TRUE(r.guess.has_value());
        EXPECT_DOUBLE_EQ(*r.guess, c.guess);
        EXPECT_DOUBLE_EQ(r.estimate.right, 157);
        EXPECT_EQ(r.right(), c.right);
        // Round 1 starts at 600 points and loses one per tenth: five ticks leave 595.
        EXPECT_EQ(r.pointsWon, c.right ? 595 : 0);
        game.playAgain();
    }
}

TEST_F(KindsInAGame, AChoiceTakesNoNumber)
{
    // No source is set here, so the game asks one of its own questions with four answers.
    startAndAsk();
    game.estimate(1);
    EXPECT_TRUE(game.questionOpen());
}

// Practice is built from the random generator, so that member has to be declared first.
struct KindsInPractice : ::testing::Test {
    Random random{3};
    Practice practice{random};
};

TEST_F(KindsInPractice, WahrFalschOnTheTopTwoPlacesAndASchaetzfrageByItsNumber)
{
    practice.start({trueFalse(false), estimate(), estimate()});
    EXPECT_EQ(practice.textIn(AnswerLayouts::TopLeft), "Wahr");
    EXPECT_EQ(practice.textIn(AnswerLayouts::TopRight), "Falsch");
    // An empty place and a number both give no result here, and the question stays open for the
    // real answer below.
    EXPECT_FALSE(practice.answer(AnswerLayouts::BottomLeft).has_value());
    EXPECT_FALSE(practice.estimate(3).has_value());
    const auto tf = practice.answer(AnswerLayouts::TopRight);
    ASSERT_TRUE(tf.has_value());
    EXPECT_TRUE(tf->right);
    practice.next();
    EXPECT_FALSE(practice.answer(AnswerLayouts::TopLeft).has_value());
    // 150 is 7 away from 157, within the 15.7 allowed; the 100 further down is 57 away.
    const auto close = practice.estimate(150);
    ASSERT_TRUE(close.has_value());
    EXPECT_TRUE(close->right);
    EXPECT_EQ(close->rightAnswer, "157 Meter");
    EXPECT_EQ(close->guess, 150.0);
    practice.next();
    const auto far = practice.estimate(100);
    ASSERT_TRUE(far.has_value());
    EXPECT_FALSE(far->right);
    // The Wahr/Falsch question and the guess of 150; refused inputs count for nothing.
    EXPECT_EQ(practice.rightCount(), 2);
}

}
