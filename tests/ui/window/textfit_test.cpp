// A text cut off at the edge of its label is a fault the player sees: every text that a label
// can hold must fit its box at the label's font.
#include "layout.h"
#include "questionbank.h"
#include "roundflow.h"
#include "roundtable.h"
#include "testwindow.h"
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The box the text needs when it wraps within the label's width, and whether that fits.
::testing::AssertionResult fits(const Label* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const QRect box(0, 0, label->width(), label->height());
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), label->textFlags(), text);
    if (needed.height() <= box.height() && needed.width() <= box.width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label->objectName().toStdString() << " (" << box.width() << "x"
                                         << box.height() << ") needs " << needed.width() << "x" << needed.height()
                                         << " for \"" << text.toStdString() << "\"";
}

struct TextFit : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
};

TEST_F(TextFit, EveryLabelsDesignTextFits)
{
    for (Label* label : w.window->findChildren<Label*>())
        if (label != ui.Label13) // its design text is never shown
            EXPECT_TRUE(fits(label, label->Caption()));
}

TEST_F(TextFit, WelcomeAndEndTextsFit)
{
    for (const QString& text : Layout::WelcomeTexts)
        EXPECT_TRUE(fits(ui.Label12, text));
    EXPECT_TRUE(fits(ui.Label12, RoundFlow::NextTryText));
    for (const QString& text : RoundFlow::WinMessages)
        EXPECT_TRUE(fits(ui.Label1, text));
}

TEST_F(TextFit, RoundTextsAndNumbersFit)
{
    for (int round = 1; round <= RoundTable::Rounds; ++round) {
        EXPECT_TRUE(fits(ui.Label6, RoundTable::category(round)));
        EXPECT_TRUE(fits(ui.Label18, QString::fromUtf8(RoundTable::row(round).MaxPointsText)));
        EXPECT_TRUE(fits(ui.Label9, QString::number(round)));
    }
    EXPECT_TRUE(fits(ui.Label5, QStringLiteral("999,9")));
    EXPECT_TRUE(fits(ui.Label14, QStringLiteral("5299,9")));
    for (Label* points : ui.lblPunkte)
        EXPECT_TRUE(fits(points, QStringLiteral("5300")));
}

TEST_F(TextFit, EveryQuestionAndAnswerOfTheBankFits)
{
    for (const QuestionEntry& e : QuestionBank::all()) {
        EXPECT_TRUE(fits(ui.Label1, e.Question)) << e.Number;
        for (const QString& answer : {e.AnswerA, e.AnswerB, e.AnswerC, e.AnswerD})
            EXPECT_TRUE(fits(ui.Labela, answer)) << e.Number;
    }
}

} // namespace
