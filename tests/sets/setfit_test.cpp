// What fits the play screen's fields, measured with the game's own fonts and boxes: every text
// of Kolibrix's bank fits, as the window shows it; what would be cut off does not.
#include "bankquestions.h"
#include "roundtable.h"
#include "setfit.h"
#include "stagescale.h"
#include <QStringList>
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

// The quick measure (a sum of letter widths with room to spare) never lets through a text that
// the exact one, shaped and wrapped as the label draws it, would cut off: texts of the bank grown
// word by word past the edge of their field.
TEST(SetFit, TheQuickMeasureAgreesWithTheExactOneUpToTheEdge)
{
    const SetFit fit;
    QStringList words;
    for (int number = 1; number <= 400; number += 7)
        words << BankQuestions::fromBank(number).text.split(u' ');
    const auto grow = [&](SetField field, QString text) {
        for (qsizetype w = 0; w < words.size(); ++w) {
            const bool exact = fit.fitsExactly(field, text);
            ASSERT_EQ(fit.fits(field, text), exact) << text.toStdString();
            if (!exact)
                return;
            text += u' ' + words[w];
        }
    };
    for (int number = 1; number <= 400; number += 3) {
        const Question q = BankQuestions::fromBank(number);
        grow(SetField::Question, q.text);
        grow(SetField::Answer, q.answers[number % 4]);
        grow(SetField::Category, RoundTable::category((number - 1) / 20 + 1));
    }
    for (const QString& letters : {QStringLiteral("W"), QStringLiteral("i"), QStringLiteral("Ä"), QStringLiteral("AV")})
        for (int n = 1; n < 80; ++n)
            for (SetField field : {SetField::Question, SetField::Answer, SetField::Category})
                ASSERT_EQ(fit.fits(field, letters.repeated(n)), fit.fitsExactly(field, letters.repeated(n))) << n;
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

// The checker takes a text past its length bound as too long without measuring it: no text
// that long fits, not even of the narrowest letters, blanks and hair spaces.
TEST(SetFit, NoTextAsLongAsTheCheckersBoundFits)
{
    const SetFit fit;
    const struct {
        SetField field;
        int bound;
    } fields[] = {{SetField::Question, 600}, {SetField::Answer, 120}, {SetField::Category, 120}};
    for (const auto& f : fields)
        for (const QString& unit : {QStringLiteral("i"), QStringLiteral("'"), QStringLiteral("i "), QStringLiteral("\u200Ai"),
                                    QStringLiteral("\u200A'"), QStringLiteral(". "), QStringLiteral("l\u2009")})
            EXPECT_FALSE(fit.fitsExactly(f.field, unit.repeated(f.bound / unit.size())))
                << int(f.field) << " " << unit.toStdString();
}

} // namespace
