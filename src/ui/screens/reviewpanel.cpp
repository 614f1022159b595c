/*
 * Keeps a copy of the rounds on show and passes the one chosen in the list on to the details
 * beneath it.
 */
#include "reviewpanel.h"
#include "panels.h"
#include "screenstate.h"

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
    connect(ui_.review.rounds, &ReviewList::chosenChanged, this, &ReviewPanel::showChosenRound);
}

void ReviewPanel::open() { showRounds(game_.record()); }

void ReviewPanel::showRounds(const std::vector<RoundRecord>& rounds)
{
    // Must be set before the list is filled: the list reports its first choice during that call,
    // and showChosenRound() looks the index up here.
    rounds_ = rounds;
    ui_.review.rounds->showRounds(rounds_);
    ui_.review.panel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::Review);
}

bool ReviewPanel::isOpen() const { return ui_.screens->isOpen(Screen::Review); }

void ReviewPanel::close() { ui_.screens->close(Screen::Review); }

// The list shows the rounds it was given in their order.
void ReviewPanel::showChosenRound(int index)
{
    // An empty list reports -1, which puts the details back to their hint.
    const bool chosen = index >= 0 && index < int(rounds_.size());
    ui_.review.details->showRound(chosen ? std::optional(rounds_[std::size_t(index)]) : std::nullopt);
}
