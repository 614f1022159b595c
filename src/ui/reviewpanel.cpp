#include "reviewpanel.h"
#include "panels.h"

ReviewPanel::ReviewPanel(Elements& ui, const Game& game) : ui_(ui), game_(game)
{
    ui_.welcome.reviewButton->setToolTip(QStringLiteral("Jede Runde deines letzten Spiels (Taste R)"));
}

void ReviewPanel::ReviewClicked()
{
    ui_.review.rounds->showRounds(game_.record());
    ui_.review.panel->Move(0, Panels::Top);
    ui_.review.panel->show();
}

void ReviewPanel::ReviewBackClicked() { ui_.review.panel->hide(); }
