#include "reviewpanel.h"
#include "panels.h"

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
}

void ReviewPanel::ReviewClicked() { showRounds(game_.record()); }

void ReviewPanel::showRounds(const std::vector<RoundRecord>& rounds)
{
    ui_.review.rounds->showRounds(rounds);
    ui_.review.panel->Move(0, Panels::Top);
    ui_.review.panel->show();
}

void ReviewPanel::ReviewBackClicked() { ui_.review.panel->hide(); }
