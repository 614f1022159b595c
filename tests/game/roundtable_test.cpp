/*
 * Checks the fixed table of rounds, read by round number from 1: its blocks of questions, its
 * points and their decay, its category names, and the draw that turns a fraction into a question.
 * The tests share no state and can run in any order.
 */
#include "roundtable.h"
#include <gtest/gtest.h>

namespace {
TEST(RoundTable, BlocksFollowEachOtherTwentyQuestionsARound)
{
    for (int round = 1; round <= RoundTable::Rounds; ++round) {
        const RoundRow& row = RoundTable::row(round);
        EXPECT_EQ(row.FirstQuestion, 20 * (round - 1) + 1);
        EXPECT_EQ(row.LastQuestion, 20 * round);
    }
}

TEST(RoundTable, PointsFormFiveBands)
{
    // The bands cover rounds 1 to 20 without a gap. The start is in tenths of a point, so 600 goes
    // with "60 Punkte".
    const struct { int first, last, start, decay; const char* text; } bands[] = {
        {1, 5, 600, 1, "60 Punkte"}, {6, 10, 1000, 2, "100 Punkte"}, {11, 15, 2000, 3, "200 Punkte"},
        {16, 19, 5000, 5, "500 Punkte"}, {20, 20, 10000, 10, "1000 Punkte"},
    };
    for (const auto& band : bands)
        for (int round = band.first; round <= band.last; ++round) {
            EXPECT_EQ(RoundTable::row(round).StartPoints, band.start) << round;
            EXPECT_EQ(RoundTable::row(round).DecayTenths, band.decay) << round;
            EXPECT_STREQ(RoundTable::row(round).MaxPointsText, band.text) << round;
        }
}

TEST(RoundTable, DrawStaysInsideTheRoundsBlock)
{
    // The expected question is the block's first plus the whole part of 20 u: round 20 with 0.5
    // gives 381 + 10 = 391. A u just below 1 must still give the block's last question, not the
    // next round's first.
    const struct { int round; double u; int question; } cases[] = {
        {1, 0.0, 1}, {1, 0.999999, 20}, {18, 0.99999, 360}, {19, 0.0, 361}, {19, 0.9999, 380},
        {20, 0.0, 381}, {20, 0.99999999, 400}, {20, 0.5, 391},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTable::drawQuestion(c.round, c.u), c.question) << c.round << " " << c.u;
}

TEST(RoundTable, CategoriesInRoundOrder)
{
    EXPECT_EQ(RoundTable::category(1), QStringLiteral("Film"));
    EXPECT_EQ(RoundTable::category(4), QStringLiteral("Fußball"));
    EXPECT_EQ(RoundTable::category(8), QStringLiteral("Führerschein"));
    EXPECT_EQ(RoundTable::category(11), QStringLiteral("Der Mensch"));
    EXPECT_EQ(RoundTable::category(20), QStringLiteral("???"));
}
}
