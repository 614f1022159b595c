/*
 * Opens and closes the look back on the last game and passes the round chosen in the list on to
 * the details.
 */
#include "reviewpanel.h"
#include "panels.h"

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
    connect(ui_.review.rounds, &ReviewList::chosenChanged, this, &ReviewPanel::showChosenRound);
}

void ReviewPanel::ReviewClicked()
{
    // The list is filled anew at each opening, before the panel shows, so it matches the record as
    // it then stands.
    ui_.review.rounds->showRounds(game_.record());
    ui_.review.panel->Move(0, Panels::Top);
    ui_.review.panel->show();
}

void ReviewPanel::ReviewBackClicked() { ui_.review.panel->hide(); }

// The list shows the rounds of the game's record in their order.
void ReviewPanel::showChosenRound(int index)
{
    const std::vector<RoundRecord>& rounds = game_.record();
    // An index outside the record, such as -1, hands the details an empty optional.
    const bool chosen = index >= 0 && index < int(rounds.size());
    ui_.review.details->showRound(chosen ? std::optional(rounds[std::size_t(index)]) : std::nullopt);
}
