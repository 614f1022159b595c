// What fits the play screen's fields, measured with the game's own fonts and boxes: every text
// of Kolibrix's bank fits, as the window shows it; what would be cut off does not.
#include "bankquestions.h"
#include "roundtable.h"
#include "setfit.h"
#include "stagescale.h"
#include <gtest/gtest.h>

namespace {

TEST(SetFit, EveryQuestionAnswerAndCategoryOfTheBankFits)
{
    const SetFit fit;
    for (int number = 1; number <= 400; ++number) {
        const Question q = BankQuestions::fromBank(number);
        EXPECT_TRUE(fit.fits(SetField::Question, q.text)) << number;
        for (const QString& answer : q.answers)
            EXPECT_TRUE(fit.fits(SetField::Answer, answer)) << number << " " << answer.toStdString();
    }
    for (int round = 1; round <= 20; ++round)
        EXPECT_TRUE(fit.fits(SetField::Category, RoundTable::category(round))) << round;
}

TEST(SetFit, WhatWouldBeCutOffDoesNotFit)
{
    const SetFit fit;
    const QString longest = BankQuestions::fromBank(150).text;
    EXPECT_FALSE(fit.fits(SetField::Question, longest + u' ' + longest + u' ' + longest));
    EXPECT_FALSE(fit.fits(SetField::Question, QStringLiteral("Eins?\nZwei?\nDrei?\nVier?\nFünf?\nSechs?")));
    EXPECT_FALSE(fit.fits(SetField::Question, QString(60, u'W'))); // one word wider than the field
    EXPECT_FALSE(fit.fits(SetField::Answer, QStringLiteral("Bundesverfassungsgericht")));
    EXPECT_FALSE(fit.fits(SetField::Answer, QStringLiteral("Rot\nGrün")));
    EXPECT_FALSE(fit.fits(SetField::Category, QStringLiteral("Erdkunde und Heimatkunde")));
    EXPECT_TRUE(fit.fits(SetField::Category, QStringLiteral("Unsere Schule")));
    // Plain text: every ampersand shows and takes its room; "&&" is not one "&".
    EXPECT_TRUE(fit.fits(SetField::Answer, QStringLiteral("Tom & Jerry")));
    EXPECT_FALSE(fit.fits(SetField::Answer, QString(30, u'&')));
}

// Made while the window is in full screen, it measures at window size and leaves the stage's
// scale as it was.
TEST(SetFit, MeasuresAtWindowSizeAndLeavesTheStagesScale)
{
    const FitTest atWindowSize = SetFit().test();
    StageScale::setFactor(2.5);
    const FitTest inFullScreen = SetFit().test();
    EXPECT_EQ(StageScale::factor(), 2.5);
    StageScale::setFactor(1);
    for (const QString& text : {QStringLiteral("Frankfurt an der Oder"), QStringLiteral("Bundesverfassungsgericht"),
                                QString(30, u'&'), QStringLiteral("Ameisenbär")})
        EXPECT_EQ(inFullScreen(SetField::Answer, text), atWindowSize(SetField::Answer, text)) << text.toStdString();
}

} // namespace
