// Choosing what to practise: ten questions, the lowest boxes first and at random within a box,
// fewer when fewer are left, none when nothing is; and the figures Statistik shows.
#include "bankquestions.h"
#include "practicechoice.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The questions are "Frage 1" up to "Frage <count>". The tests below build their box keys from the
// set's name and these same texts, so a changed text here would leave those boxes without a
// question.
std::vector<Question> setQuestions(const QString& set, int count)
{
    std::vector<Question> list;
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.set = set;
        q.text = QStringLiteral("Frage %1").arg(i);
        q.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        list.push_back(q);
    }
    return list;
}

// Boxes by question number of Kolibrix's bank: {number, box}.
QuestionBoxes bankBoxes(std::initializer_list<std::pair<int, int>> boxes)
{
    // A number left out of the list gets no entry and counts as box 0, never asked.
    QuestionBoxes result;
    for (const auto& [number, box] : boxes)
        result.set(QuestionKey::bank(number), box);
    return result;
}

// Category 1 (questions 1 to 20): 1-5 in box 1, 6-15 in box 2, 16-18 in box 4, 19-20 sit.
QuestionBoxes firstCategoryLearnt()
{
    QuestionBoxes boxes;
    for (int n = 1; n <= 20; ++n)
        boxes.set(QuestionKey::bank(n), n <= 5 ? 1 : n <= 15 ? 2 : n <= 18 ? 4 : 5);
    return boxes;
}

// Bank questions become their number, set questions "set/text", so one list of strings can hold
// both kinds. The order of the pick is kept, because the order is part of what the tests check.
std::vector<QString> keysOf(const std::vector<Question>& questions)
{
    std::vector<QString> keys;
    for (const Question& q : questions)
        keys.push_back(q.fromBank() ? QString::number(q.number) : q.set + QLatin1Char('/') + q.text);
    return keys;
}

TEST(PracticeChoice, TakesTheLowestBoxesFirst)
{
    // In the first case question 3 is not listed, so it is in box 0 and comes before 2 (box 1) and
    // 1 (box 3). The other seventeen are in box 5 and stay out, even though fewer than ten are
    // left.
    const struct {
        const char* name;
        PracticeChoice choice;
        QuestionBoxes boxes;
        std::vector<QString> expected; // in order; where a box holds more than are taken, checked below
    } cases[] = {
        {"three left, one in each box", PracticeChoice::category(1),
         bankBoxes({{1, 3}, {2, 1}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}, {12, 5}, {13, 5},
                    {14, 5}, {15, 5}, {16, 5}, {17, 5}, {18, 5}, {19, 5}, {20, 5}}),
         {"3", "2", "1"}},
        {"every question sits", PracticeChoice::category(20),
         bankBoxes({{381, 5}, {382, 5}, {383, 5}, {384, 5}, {385, 5}, {386, 5}, {387, 5}, {388, 5}, {389, 5}, {390, 5},
                    {391, 5}, {392, 5}, {393, 5}, {394, 5}, {395, 5}, {396, 5}, {397, 5}, {398, 5}, {399, 5}, {400, 5}}),
         {}},
        {"wrong answered: box 1 only", PracticeChoice::wrongAnswered(setQuestions(QStringLiteral("Tiere"), 3)),
         [] {
             // "Frage 1" has no box here: a question never asked must stay out of the wrong ones,
             // just as those in boxes 2, 3 and 5 do.
             QuestionBoxes b = bankBoxes({{41, 1}, {42, 2}, {400, 5}});
             b.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 2")), 1);
             b.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 3")), 3);
             return b;
         }(),
         {"41", "Tiere/Frage 2"}},
        {"a set: what sits stays out", PracticeChoice::set(setQuestions(QStringLiteral("Tiere"), 3)),
         [] {
             QuestionBoxes b;
             b.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 1")), 5);
             b.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 2")), 4);
             // The same text in another set is another question. If the text alone counted, "Frage
             // 3" of "Tiere" would sit and be missing from the pick.
             b.set(QuestionKey::inSet(QStringLiteral("Andere"), QStringLiteral("Frage 3")), 5); // another set's
             return b;
         }(),
         {"Tiere/Frage 3", "Tiere/Frage 2"}},
    };
    for (const auto& c : cases) {
        // Each case starts from the same seed, so its order does not depend on the cases before
        // it. The third case needs this, as both its questions are in box 1.
        Random random(5);
        EXPECT_EQ(keysOf(c.choice.pick(c.boxes, random)), c.expected) << c.name;
    }
}

TEST(PracticeChoice, NeverAskedIsBoxZeroOfTheBankAndTheSetsGiven)
{
    QuestionBoxes boxes;
    // 1 + n % 5 runs from 1 to 5 (n = 4 gives 5, n = 10 gives 1), so of the bank only 5 and 333
    // stay in box 0.
    for (int n = 1; n <= 400; ++n)
        if (n != 5 && n != 333)
            boxes.set(QuestionKey::bank(n), 1 + n % 5);
    boxes.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 1")), 2);
    Random random(3);
    std::vector<QString> keys = keysOf(PracticeChoice::neverAsked(setQuestions(QStringLiteral("Tiere"), 2)).pick(boxes, random));
    // All three are in the same box, so their order is left to the draw. Sorting is by text, which
    // puts "333" before "5".
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<QString>{"333", "5", "Tiere/Frage 2"}));
}

// Ten of category 1 as firstCategoryLearnt has it: the five in box 1, then five of the ten in box 2,
// which five changing with the draw.
TEST(PracticeChoice, TenAtMostAtRandomWithinABox)
{
    QSet<int> fromBoxTwo;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        const std::vector<Question> ten = PracticeChoice::category(1).pick(firstCategoryLearnt(), random);
        // Stops the test here on a shorter pick, since the loops below index up to 9.
        ASSERT_EQ(ten.size(), 10u);
        QSet<int> firstFive;
        for (std::size_t i = 0; i < 5; ++i)
            firstFive.insert(ten[i].number);
        EXPECT_EQ(firstFive, (QSet<int>{1, 2, 3, 4, 5})) << seed;
        for (std::size_t i = 5; i < 10; ++i) {
            EXPECT_GE(ten[i].number, 6) << seed;
            EXPECT_LE(ten[i].number, 15) << seed;
            fromBoxTwo.insert(ten[i].number);
        }
    }
    // The numbers were held to 6 to 15 above, so ten different ones means the whole box.
    EXPECT_EQ(fromBoxTwo.size(), 10) << "every question of box 2 is drawn now and then";
}

TEST(PracticeChoice, FiguresForStatistik)
{
    QuestionBoxes boxes = firstCategoryLearnt();
    boxes.set(QuestionKey::bank(21), 5);
    boxes.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 1")), 5);
    boxes.set(QuestionKey::inSet(QStringLiteral("Tiere"), QStringLiteral("Frage 2")), 1);
    const std::vector<Question> tiere = setQuestions(QStringLiteral("Tiere"), 4);
    // The last three figures add up to the first: for the bank, 19, 20 and 21 sit, 1 to 18 are to
    // practise, and 400 - 21 = 379 were never asked. With "Tiere" its four questions come on top:
    // one sits, one is to practise, two were never asked.
    const struct {
        const char* name;
        PracticeChoice choice;
        int questions, sits, toPractise, neverAsked;
    } cases[] = {
        {"a category", PracticeChoice::category(1), 20, 2, 18, 0},
        {"Kolibrix's", PracticeChoice::kolibrix(), 400, 3, 18, 379},
        {"a set", PracticeChoice::set(tiere), 4, 1, 1, 2},
        {"all", PracticeChoice::kolibrix(tiere), 404, 4, 19, 381},
    };
    for (const auto& c : cases) {
        const BoxFigures f = c.choice.figures(boxes);
        EXPECT_EQ(f.questions, c.questions) << c.name;
        EXPECT_EQ(f.sits, c.sits) << c.name;
        EXPECT_EQ(f.toPractise, c.toPractise) << c.name;
        EXPECT_EQ(f.neverAsked, c.neverAsked) << c.name;
    }
}

} // namespace
