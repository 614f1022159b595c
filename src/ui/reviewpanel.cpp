#include "reviewpanel.h"
#include "panels.h"

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
    connect(ui_.review.rounds, &ReviewList::chosenChanged, this, &ReviewPanel::showChosenRound);
}

void ReviewPanel::ReviewClicked()
{
    ui_.review.rounds->showRounds(game_.record());
    ui_.review.panel->Move(0, Panels::Top);
    ui_.review.panel->show();
}

void ReviewPanel::ReviewBackClicked() { ui_.review.panel->hide(); }

void ReviewPanel::showChosenRound(int index)
{
    const ReviewList* list = ui_.review.rounds;
    ui_.review.details->showRound(index < 0 ? std::nullopt : std::optional(list->row(index)->record()));
}
