#include "reviewpanel.h"
#include "panels.h"

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
    connect(ui_.review.rounds, &ReviewList::chosenChanged, this, &ReviewPanel::showChosenRound);
}

void ReviewPanel::ReviewClicked() { showRounds(game_.record()); }

void ReviewPanel::showRounds(const std::vector<RoundRecord>& rounds)
{
    rounds_ = rounds;
    ui_.review.rounds->showRounds(rounds_);
    ui_.review.panel->moveTwips(0, Panels::Top);
    ui_.review.panel->show();
}

void ReviewPanel::ReviewBackClicked() { ui_.review.panel->hide(); }

// The list shows the rounds it was given in their order.
void ReviewPanel::showChosenRound(int index)
{
    const bool chosen = index >= 0 && index < int(rounds_.size());
    ui_.review.details->showRound(chosen ? std::optional(rounds_[std::size_t(index)]) : std::nullopt);
}
