// A text cut off at the edge of its label is a fault the player sees: every text that a label
// can hold must fit its box at the label's font.
#include "layout.h"
#include "questionbank.h"
#include "roundview.h"
#include "roundtable.h"
#include "stagescaling.h"
#include "testwindow.h"
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Draws the text as the label does, wrapped at its width but with room below and to the right,
// and finds where the ink ends: what lies outside the label's box would be cut off.
QRect inkOf(Label* label, const QString& text, bool asShownNow = false)
{
    QImage canvas(label->width() + 200, label->height() * 4 + 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setFont(asShownNow ? label->font() : label->fittedFont()); // as the label shows it
    p.setPen(Qt::black);
    // Laid from the top: a text in the middle of its box's height needs the same height.
    const int flags = (label->textFlags() & ~int(Qt::AlignVCenter)) | Qt::AlignTop;
    p.drawText(QRect(0, 0, label->width(), canvas.height()), flags, text);
    p.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 96) // faint anti-aliasing at an edge is not a cut-off text
                ink |= QRect(x, y, 1, 1);
    return ink;
}

::testing::AssertionResult fits(Label* label, const QString& text, bool asShownNow = false)
{
    const QRect ink = inkOf(label, text, asShownNow);
    if (ink.bottom() < label->height() && ink.right() < label->width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label->objectName().toStdString() << " (" << label->width() << "x"
                                         << label->height() << ") has ink up to " << ink.right() + 1 << "x"
                                         << ink.bottom() + 1 << " for \"" << text.toStdString() << "\"";
}

struct TextFit : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;

    void TearDown() override { StageScaling::apply(w.window.get(), 1); }

    void designTextsFit()
    {
        for (Label* label : w.window->findChildren<Label*>())
            if (label != ui.play.playerName) // its design text is never shown
                EXPECT_TRUE(fits(label, label->caption()));
    }
    void welcomeAndEndTextsFit()
    {
        for (const QString& text : Layout::WelcomeTexts)
            EXPECT_TRUE(fits(ui.welcome.greeting, text));
        EXPECT_TRUE(fits(ui.welcome.greeting, RoundView::NextTryText));
        for (const QString& text : RoundView::WinMessages)
            EXPECT_TRUE(fits(ui.play.questionText, text));
    }
    void roundTextsAndNumbersFit()
    {
        for (int round = 1; round <= RoundTable::Rounds; ++round) {
            EXPECT_TRUE(fits(ui.play.categoryName, RoundTable::category(round)));
            EXPECT_TRUE(fits(ui.play.maxPoints, QString::fromUtf8(RoundTable::row(round).MaxPointsText)));
            EXPECT_TRUE(fits(ui.play.roundNumber, QString::number(round)));
        }
        EXPECT_TRUE(fits(ui.play.pointsToWin, QStringLiteral("999,9")));
        EXPECT_TRUE(fits(ui.play.scoreText, QStringLiteral("5299,9")));
        for (Label* points : ui.highscore.points)
            EXPECT_TRUE(fits(points, QStringLiteral("5300")));
    }
    void bankTextsFit()
    {
        for (const QuestionEntry& e : QuestionBank::all()) {
            EXPECT_TRUE(fits(ui.play.questionText, e.Question)) << e.Number;
            for (const QString& answer : {e.AnswerA, e.AnswerB, e.AnswerC, e.AnswerD})
                EXPECT_TRUE(fits(ui.play.answerFields[0], answer)) << e.Number;
        }
    }
};

TEST_F(TextFit, EveryLabelsDesignTextFits) { designTextsFit(); }
TEST_F(TextFit, WelcomeAndEndTextsFit) { welcomeAndEndTextsFit(); }
TEST_F(TextFit, RoundTextsAndNumbersFit) { roundTextsAndNumbersFit(); }
TEST_F(TextFit, EveryQuestionAndAnswerOfTheBankFits) { bankTextsFit(); }

// In full screen the fonts grow with the stage; glyphs of whole pixels do not grow exactly in
// step, so the texts must fit again at the scales of common screens.
TEST_F(TextFit, TheTextsFitAtTheFullScreenScalesOfCommonScreens)
{
    for (double scale : {1280.0 / 631, 1080.0 / 457, 1440.0 / 457, 2160.0 / 457}) {
        SCOPED_TRACE(scale);
        StageScaling::apply(w.window.get(), scale);
        designTextsFit();
        welcomeAndEndTextsFit();
        roundTextsAndNumbersFit();
    }
}

// A label measures its text only when it is first shown: one on a panel opened after a switch to
// full screen shows the font that fits, not the one it was given before it was measured.
TEST_F(TextFit, APanelOpenedAtFullScreenShowsItsTextsFitted)
{
    w.window->show();
    StageScaling::apply(w.window.get(), 1080.0 / 457);
    for (Frame* panel : w.window->findChildren<Frame*>())
        panel->show();
    for (Label* label : w.window->findChildren<Label*>())
        if (label->isVisible() && label != ui.play.playerName)
            EXPECT_TRUE(fits(label, label->caption(), true));
}

// The questions at the scale of the most common screen, 1920 x 1080.
TEST_F(TextFit, EveryQuestionAndAnswerOfTheBankFitsOnAFullHdScreen)
{
    StageScaling::apply(w.window.get(), 1080.0 / 457);
    bankTextsFit();
}

} // namespace
