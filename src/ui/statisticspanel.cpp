/*
 * Shows the figures, charts and game list of one player or of everybody, all drawn from a single
 * result kept in shown_. Opening the panel and clearing the history both go through refresh(),
 * which rebuilds the names and ends in choosePlayer(); that computes shown_ anew and then redraws
 * the three parts. Activating a game leads by its stored id to the review panel. Clearing takes
 * two steps, a question and then the deed.
 */
#include "statisticspanel.h"
#include "gamehistory.h"
#include "panels.h"
#include "reviewpanel.h"
#include "roundtable.h"
#include <QLocale>
#include <QSignalBlocker>

namespace {
// This entry stays at index 0 of the choice; choosePlayer() and refresh() tell it from a real name
// by the index, not by the text.
const QString EveryName = QStringLiteral("Alle Spieler");
// The charts show the points of this many games at most.
constexpr int LastGames = 20;
}

StatisticsPanel::StatisticsPanel(Elements& ui, GameHistory& history, ReviewPanel& review)
    : ui_(ui), history_(history), review_(review)
{
    StatisticsScreen& s = ui_.statistics;
    // The activated signal comes only from the user's own choice, not from setCurrentIndex(), so
    // refresh() has to call choosePlayer() itself.
    connect(s.playerChoice, &QComboBox::activated, this, &StatisticsPanel::choosePlayer);
    connect(s.games, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openGame(ui_.statistics.games->indexOfTopLevelItem(item)); });
    s.playerChoice->setAccessibleName(QStringLiteral("Spieler"));
    s.games->setAccessibleName(QStringLiteral("Vergangene Spiele"));
}

void StatisticsPanel::open()
{
    ui_.statistics.confirmation->hide();
    refresh();
    ui_.statistics.panel->Move(0, Panels::Top);
    ui_.statistics.panel->show();
}

void StatisticsPanel::close()
{
    ui_.statistics.confirmation->hide();
    ui_.statistics.panel->hide();
}

void StatisticsPanel::choosePlayer(int index)
{
    QComboBox* choice = ui_.statistics.playerChoice;
    // Index 0 passes an empty name instead of its label, which would otherwise be looked up as a
    // player.
    shown_ = HistoryStatistics::compute(history_, index > 0 ? choice->itemText(index) : QString(), LastGames);
    showFigures();
    showCharts();
    showGames();
}

// The names may have changed since the panel was last open: a game has ended, or the history
// was cleared. The name chosen before stays chosen while it is there.
void StatisticsPanel::refresh()
{
    QComboBox* choice = ui_.statistics.playerChoice;
    // Read before clear() empties the box. The entry for everybody is remembered as an empty
    // string.
    const QString before = choice->currentIndex() > 0 ? choice->currentText() : QString();
    // Computed without a name, because the choice needs the players of the whole history and not
    // just the one shown.
    const HistoryStatistics all = HistoryStatistics::compute(history_, QString(), LastGames);
    {
        // Clearing and refilling change the current index several times; the blocker keeps the box
        // from reporting these passing states. If the earlier name is gone, findText() gives -1
        // and std::max turns that into 0, the entry for everybody.
        const QSignalBlocker quiet(choice);
        choice->clear();
        choice->addItem(EveryName);
        choice->addItems(all.players);
        choice->setCurrentIndex(std::max(0, choice->findText(before, Qt::MatchExactly)));
    }
    choosePlayer(choice->currentIndex());
}

void StatisticsPanel::showFigures()
{
    const QLocale locale;
    const HistoryStatistics& s = shown_;
    // The texts go to the labels by position, so their order must match that of the figures in the
    // screen. The loop counts the labels, of which there may be no more than texts here.
    const QString figures[] = {
        QStringLiteral("Spiele: %1").arg(s.games),
        QStringLiteral("Gewonnen: %1").arg(s.won),
        QStringLiteral("Beste Punktzahl: %1").arg(s.bestPoints),
        QStringLiteral("Durchschnitt: %1").arg(locale.toString(s.averagePoints, 'f', 1)),
        QStringLiteral("Meist erreichte Runde: %1").arg(s.commonRound > 0 ? QString::number(s.commonRound) : QStringLiteral("-")),
        QStringLiteral("Fragen gesehen: %1 von %2").arg(s.questionsMet).arg(HistoryStatistics::QuestionsInAll),
    };
    for (std::size_t i = 0; i < ui_.statistics.figures.size(); ++i)
        ui_.statistics.figures[i]->setCaption(figures[i]);
    ui_.statistics.notice->setCaption(s.problem);
    ui_.statistics.notice->setVisible(!s.problem.isEmpty());
    // Clearing is offered only when the history raised no problem and holds at least one game for
    // the current choice.
    ui_.statistics.clearButton->setEnabled(s.problem.isEmpty() && s.games > 0);
}

void StatisticsPanel::showCharts()
{
    QList<BarChart::Bar> shares;
    for (const CategoryShare& c : shown_.categories) {
        // A share of 0.25 becomes a bar of 25 on a scale passed as 100. A category never asked is
        // spoken as such, so that it does not sound like one with 0 % right.
        const double percent = c.share() * 100;
        const QString spoken = c.asked > 0 ? QStringLiteral("%1: %2 %").arg(c.category, QLocale().toString(percent, 'f', 0))
                                           : QStringLiteral("%1: noch nicht gefragt").arg(c.category);
        shares.append({percent, QString::number(c.round), spoken});
    }
    ui_.statistics.categoryChart->setBars(shares, 100);
    QList<BarChart::Bar> points;
    for (std::size_t i = 0; i < shown_.lastPoints.size(); ++i) {
        // The number spoken counts within the games charted: the first bar is "Spiel 1" even when
        // older games exist.
        const int p = shown_.lastPoints[i];
        points.append({double(p), QString(), QStringLiteral("Spiel %1: %2 Punkte").arg(i + 1).arg(p)});
    }
    ui_.statistics.pointsChart->setBars(points, 0);
}

void StatisticsPanel::showGames()
{
    QTreeWidget* list = ui_.statistics.games;
    list->clear();
    const QLocale locale;
    for (const GameSummary& game : shown_.gameList) {
        const QString when = locale.toString(game.when.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
        auto* item = new QTreeWidgetItem({when, game.player, QString::number(game.points), QString::number(game.roundReached)});
        // The id travels with the row, so openGame() can find the game without relying on the
        // order of the list.
        item->setData(0, Qt::UserRole, game.id);
        list->addTopLevelItem(item);
    }
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

void StatisticsPanel::openGame(int row)
{
    // An item that is not a top-level row arrives here as -1, and an empty list has no valid row
    // at all.
    if (row < 0 || row >= ui_.statistics.games->topLevelItemCount())
        return;
    const qint64 id = ui_.statistics.games->topLevelItem(row)->data(0, Qt::UserRole).toLongLong();
    review_.showRounds(history_.rounds(id));
}

void StatisticsPanel::askToClear()
{
    ui_.statistics.confirmation->show();
}

void StatisticsPanel::clearHistory()
{
    // The history goes first, since refresh() computes from what is left in it. A chosen player
    // who is no longer there gives way to the entry for everybody.
    history_.clear();
    ui_.statistics.confirmation->hide();
    refresh();
}

void StatisticsPanel::keepHistory() { ui_.statistics.confirmation->hide(); }
