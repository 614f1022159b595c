// A practice against the core alone: the board of each question, the verdict, the answers it
// reports for the boxes, the end after the last question and Esc at any time.
#include "practice.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

using AnswerLayouts::Slot;
constexpr std::array<Slot, 4> Slots = {AnswerLayouts::TopLeft, AnswerLayouts::TopRight, AnswerLayouts::BottomLeft,
                                       AnswerLayouts::BottomRight};

// The questions are numbered from 1, and each answer text occurs once, so a text seen on the board
// or in a report names exactly one answer of one question.
std::vector<Question> questions(int count)
{
    std::vector<Question> list;
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.set = QStringLiteral("Erdkunde");
        q.text = QStringLiteral("Frage %1").arg(i);
        // The right answer comes first in the list; rightSlot relies on that when it looks for
        // answers[0].
        q.answers = {QStringLiteral("Richtig %1").arg(i), QStringLiteral("Falsch %1a").arg(i),
                     QStringLiteral("Falsch %1b").arg(i), QStringLiteral("Falsch %1c").arg(i)};
        list.push_back(q);
    }
    return list;
}

// The slot that shows the right answer, found by reading the board as the player does.
Slot rightSlot(const Practice& practice)
{
    for (Slot slot : Slots)
        if (practice.textIn(slot) == practice.question().answers[0])
            return slot;
    // ADD_FAILURE marks the case as failed but does not leave the function, so a slot must still
    // be returned.
    ADD_FAILURE() << "the right answer is on no slot";
    return AnswerLayouts::TopLeft;
}

// Top left serves as the wrong slot unless the right answer stands there; then it is top right.
Slot wrongSlot(const Practice& practice) { return rightSlot(practice) == Slots[0] ? Slots[1] : Slots[0]; }

struct PracticeCore : ::testing::Test {
    // random must stay declared before practice: members are built in this order, and practice is
    // built from it.
    Random random{7};
    Practice practice{random};
    std::vector<std::pair<QString, bool>> reported; // the question's text and whether it was right
    int finishedSignals = 0;

    void SetUp() override
    {
        QObject::connect(&practice, &Practice::answered,
                         [this](const Question& q, bool right) { reported.emplace_back(q.text, right); });
        QObject::connect(&practice, &Practice::practiceFinished, [this] { ++finishedSignals; });
    }
    // Answers the open question right (R) or wrong (W) and goes on.
    void play(const char* moves)
    {
        // One letter is one question, and a letter other than R answers wrong. The next() after
        // the last question finishes the practice, so a string must not hold more moves than
        // questions are left.
        for (const char* m = moves; *m; ++m) {
            ASSERT_TRUE(practice.answer(*m == 'R' ? rightSlot(practice) : wrongSlot(practice)));
            practice.next();
        }
    }
};

TEST_F(PracticeCore, EachQuestionShowsItsFourAnswersInOneOfTheEightLayouts)
{
    QSet<int> layouts;
    // Ten practices of ten questions give 100 draws, in which each of the eight layouts has to
    // turn up.
    for (int run = 0; run < 10; ++run) {
        practice.start(questions(10));
        for (int i = 0; i < 10; ++i) {
            ASSERT_GE(practice.layout(), 1);
            ASSERT_LE(practice.layout(), 8);
            layouts.insert(practice.layout());
            QSet<QString> shown;
            for (Slot slot : Slots)
                shown.insert(practice.textIn(slot));
            // Comparing sets ignores which slot shows which answer, yet an answer shown twice
            // would leave the set one short.
            EXPECT_EQ(shown, QSet<QString>(practice.question().answers.begin(), practice.question().answers.end()));
            play("R");
        }
    }
    EXPECT_EQ(layouts.size(), 8);
}

TEST_F(PracticeCore, TheVerdictNamesTheRightAnswerAndWhereItStands)
{
    practice.start(questions(2));
    // The slot is read off the board before answering, so the verdict is checked against what the
    // player saw.
    const Slot right = rightSlot(practice);
    const auto wrong = practice.answer(wrongSlot(practice));
    // answer() gives back a verdict that can be empty; empty means the answer was not taken.
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->right);
    EXPECT_EQ(wrong->rightAnswer, QStringLiteral("Richtig 1"));
    EXPECT_EQ(wrong->rightSlot, right);
    EXPECT_FALSE(practice.answer(right)) << "one answer a question";
    EXPECT_EQ(practice.question().text, QStringLiteral("Frage 1")) << "the verdict stays until Weiter";
    practice.next();
    const auto second = practice.answer(rightSlot(practice));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->right);
    EXPECT_EQ(second->rightAnswer, QStringLiteral("Richtig 2"));
}

TEST_F(PracticeCore, EveryAnswerIsReportedOnceAndTheLastNextFinishes)
{
    practice.start(questions(10));
    // The wrong moves are the 3rd, 7th and 10th, which makes 7 right and 3 wrong; they are found
    // at reported[2] and reported[9] for the 3rd and 10th.
    play("RRWRRRWRRW");
    EXPECT_TRUE(practice.finished());
    EXPECT_EQ(finishedSignals, 1);
    EXPECT_EQ(practice.rightCount(), 7);
    EXPECT_EQ(practice.wrongCount(), 3);
    ASSERT_EQ(reported.size(), 10u);
    EXPECT_EQ(reported[2], std::make_pair(QStringLiteral("Frage 3"), false));
    EXPECT_EQ(reported[9], std::make_pair(QStringLiteral("Frage 10"), false));
    EXPECT_FALSE(practice.answer(Slots[0]));
    EXPECT_EQ(reported.size(), 10u);
}

TEST_F(PracticeCore, EscEndsAtOnceKeepingWhatWasAnswered)
{
    // The moves played, then whether one more is answered and Esc comes on its verdict.
    const struct { const char* moves; bool onVerdict; int answered; } cases[] = {
        {"", false, 0},
        {"RW", false, 2},
        {"RWR", true, 4},
    };
    for (const auto& c : cases) {
        // The cases share one practice and its connections, so both records start over each time.
        reported.clear();
        finishedSignals = 0;
        practice.start(questions(10));
        play(c.moves);
        // An answer counts when it is given, not at next(): RWR plus this one makes 4 though the
        // fourth question is still on its verdict.
        if (c.onVerdict)
            practice.answer(rightSlot(practice));
        practice.end();
        const int answered = c.answered;
        EXPECT_TRUE(practice.finished()) << c.moves;
        EXPECT_EQ(finishedSignals, 1) << c.moves;
        EXPECT_EQ(practice.answeredCount(), answered) << c.moves;
        EXPECT_EQ(int(reported.size()), answered) << c.moves;
        EXPECT_FALSE(practice.answer(Slots[0])) << c.moves;
        EXPECT_EQ(practice.question().text, QString()) << c.moves;
    }
}

TEST_F(PracticeCore, TenAtMostAndNothingWithoutQuestions)
{
    // Of 13 questions offered the practice takes 10, so ten moves finish it.
    practice.start(questions(13));
    EXPECT_EQ(practice.count(), 10);
    play("RRRRRRRRRR");
    EXPECT_TRUE(practice.finished());

    practice.start({});
    EXPECT_EQ(practice.phase(), Practice::Phase::NoPractice);
    EXPECT_EQ(practice.layout(), 0);
    EXPECT_FALSE(practice.answer(Slots[0]));
    // Neither the start with an empty list nor this end() may signal a finish, since no practice
    // was running.
    practice.end();
    EXPECT_EQ(finishedSignals, 1) << "only the first practice finished";
}

} // namespace
