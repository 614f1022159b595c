// The Rückblick of a class game read from the real window (offscreen), as classhistory_test
// reaches it: the welcome screen's high-score button, "S" for Statistik, Enter on the game.
#include "classrunwindow.h"
#include "testwindow.h"
#include "gamehistory.h"
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ShownClassRound shownRound(Elements& ui, int index)
{
    const ReviewRow* row = ui.review.rounds->row(index);
    ShownClassRound r{row->text(ReviewColumn::Question), row->text(ReviewColumn::Right), row->text(ReviewColumn::Chosen),
                      row->text(ReviewColumn::Joker), row->mark() == ReviewRow::Mark::Tick, {}, {}, {}};
    ui.review.rounds->choose(index);
    r.caption = ui.review.details->caption();
    r.note = ui.review.details->note();
    r.answersByPlace = ui.review.details->answersByPlace();
    return r;
}

} // namespace

void showInWindow(const ClassGame& game, ShownRueckblick& shown)
{
    TestWindow w{7};
    Elements& ui = w.ui;
    ui.screens->close(Screen::Intro);
    ASSERT_TRUE(w.window->history().storeClassGame(game)); // as the end of the twentieth round does
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    QTest::keyClick(ui.window->focusWidget() ? ui.window->focusWidget() : ui.window, Qt::Key_S);
    ASSERT_TRUE(ui.statistics.panel->isVisible());
    ASSERT_EQ(ui.statistics.games->model()->rowCount(), 1);
    shown.listed = ui.statistics.games->model()->index(0, 1).data().toString();
    ui.statistics.games->setFocus();
    ui.statistics.games->setCurrentIndex(ui.statistics.games->model()->index(0, 0));
    QTest::keyClick(ui.statistics.games, Qt::Key_Return);
    ASSERT_TRUE(ui.review.panel->isVisible());

    shown.rowsShown = ui.review.rounds->rowsShown();
    for (int i = 0; i < std::min(shown.rowsShown, 20); ++i)
        shown.rounds.push_back(shownRound(ui, i));
    for (int i = 0; i < ui.review.ranking->count(); ++i)
        shown.ranking << ui.review.ranking->item(i)->text();
}
