#include "reviewpanel.h"
#include "classwords.h"
#include "nameitems.h"
#include "panels.h"
#include "screenstate.h"
#include "tenths.h"
#include <QListWidget>

namespace {
// The list of rounds in the layout; a class game's gives the ranking the room right of it.
constexpr double ListWidth = 9135, ClassListWidth = 6600, ListHeight = 3465;
}

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
    connect(ui_.review.rounds, &ReviewList::chosenChanged, this, &ReviewPanel::showChosenRound);
}

void ReviewPanel::open() { showRounds(game_.record()); }

void ReviewPanel::showRounds(const std::vector<RoundRecord>& rounds)
{
    rounds_ = rounds;
    tallies_.clear();
    ui_.review.ranking->hide();
    ui_.review.rounds->resizeTwips(ListWidth, ListHeight);
    ui_.review.rounds->showRounds(rounds_);
    emit singleGameShown();
    showPanel();
}

void ReviewPanel::showClassGame(const ClassGame& game)
{
    rounds_ = game.rounds;
    tallies_ = ClassRoundTally::of(game);
    showRanking(game.players);
    // The bell's game says so above its ranking.
    if (game.endedEarly)
        ui_.review.ranking->insertItem(0, ClassWords::earlyEnd(int(game.rounds.size())));
    ui_.review.rounds->resizeTwips(ClassListWidth, ListHeight);
    ui_.review.rounds->showClassRounds(tallies_);
    emit classGameShown(game);
    showPanel();
}

// "1. Anna – 120,5 Punkte · 15 richtig · Umlaufzeit 42 ms", the names as typed, never markup;
// the phone's usual round trip where it was measured.
void ReviewPanel::showRanking(const std::vector<ClassPlayerResult>& players)
{
    QListWidget* list = ui_.review.ranking;
    list->clear();
    for (const ClassPlayerResult& p : players) {
        QString figures = QStringLiteral(" – %1 Punkte · %2 richtig").arg(Tenths::display(p.points)).arg(p.rightAnswers);
        if (p.roundTripMs >= 0)
            figures += QStringLiteral(" · Umlaufzeit %1 ms").arg(p.roundTripMs);
        NameItems::add(list, {QStringLiteral("%1. ").arg(p.place), p.name, figures});
    }
    list->scrollToTop();
    list->show();
}

void ReviewPanel::showPanel()
{
    ui_.review.panel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::Review);
}

bool ReviewPanel::isOpen() const { return ui_.screens->isOpen(Screen::Review); }

void ReviewPanel::close() { ui_.screens->close(Screen::Review); }

// The list shows the rounds it was given in their order.
void ReviewPanel::showChosenRound(int index)
{
    const bool chosen = index >= 0 && index < int(rounds_.size());
    if (chosen && index < int(tallies_.size()))
        ui_.review.details->showClassRound(tallies_[std::size_t(index)]);
    else
        ui_.review.details->showRound(chosen ? std::optional(rounds_[std::size_t(index)]) : std::nullopt);
}
