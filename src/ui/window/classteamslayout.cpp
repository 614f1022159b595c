/*
 * Creates the widgets for team play in the class lobby, on the round's verdict and beside the
 * final ranking, and stores their pointers in ui.teams. build() needs the stage, the lobby, the
 * end panel and the category panel to exist, because they serve as parents or as the stacking
 * reference. The name fields, the move button and the result lines start hidden. Positions are in
 * twips, and those of repeated parts are computed from their index.
 */
#include "classteamslayout.h"
#include "elements.h"
#include "namelabel.h"
#include "panelparts.h"
#include "stagescaling.h"
#include "teamchoice.h"
#include "units.h"

namespace {

using namespace PanelParts;

// The design text stands in for a long line: it is set as the caption and handed to
// setDesignFont() with the font, then clearLine() takes it off again, so that no sample such as
// "6. Team Abcd – 9999,9 Punkte" is left standing. Callers hide the line themselves.
NameLabel* teamLine(QWidget* parent, const QString& name, const QRectF& twips, const QFont& font,
                    const QString& design)
{
    auto* l = place(new NameLabel(parent), qPrintable(name), twips);
    l->setForeColor(bgrColor(White));
    l->setShowsAccessKeys(false);
    l->setCaption(design);
    l->setDesignFont(font, design);
    l->clearLine();
    return l;
}

// A team's name to type, its colour as the field's thick left edge beside the name.
QLineEdit* nameField(QWidget* parent, int team, const QRectF& twips)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("txtKlasseTeam%1").arg(team));
    field->setFont(arial(9.75, true));
    field->setMaxLength(40);
    field->setText(TeamChoice::defaultName(team));
    field->setAccessibleName(QStringLiteral("Name von Team %1").arg(team));
    const QString colour = TeamChoice::colour(team);
    // arg() replaces both %1, so the team's colour stays on the left edge while focus turns the
    // other three edges yellow and widens them from 1px to 3px.
    styleWhenShown(field, QStringLiteral("QLineEdit { background: #000000; color: #ffffff; border: 1px solid #ff8000;"
                                         " border-left: 0.9em solid %1; padding: 0px 4px; }"
                                         "QLineEdit:focus { border: 3px solid #ffff00; border-left: 0.9em solid %1; }")
                              .arg(colour));
    StageScaling::place(field, twips);
    field->hide();
    return field;
}

void buildLobbyTeams(Elements& ui)
{
    ClassTeamsScreen& t = ui.teams;
    QWidget* lobby = ui.klass.lobby;
    t.heading = label(lobby, "lblKlasseTeams", {6420, 1860, 1050, 375}, Orange, arial(14.25), QStringLiteral("Teams:"));
    t.count = new QComboBox(lobby);
    t.count->setObjectName(QStringLiteral("cboKlasseTeams"));
    t.count->setFont(arial(9.75));
    // The item's data is the number of teams, 0 for none, so the choice can be read without
    // parsing the German text.
    t.count->addItem(QStringLiteral("keine"), 0);
    for (int n = TeamChoice::MinTeams; n <= TeamChoice::MaxTeams; ++n)
        t.count->addItem(QStringLiteral("%1 Teams").arg(n), n);
    t.count->setAccessibleName(QStringLiteral("Teams"));
    t.count->view()->setAccessibleName(QStringLiteral("Teams"));
    styleWhenShown(t.count, choiceStyle());
    StageScaling::place(t.count, {7500, 1860, 1755, 375});
    // i / 3 is an integer division made before the conversion to double, so it gives the column,
    // and i % 3 the row. Team 5 (i = 4) lands at x = 6420 + 1455 = 7875 and y = 2280 + 405 = 2685.
    // With its width of 1380 the right column ends at 9255, flush with the team box above and the
    // move button below.
    for (std::size_t i = 0; i < t.names.size(); ++i)
        t.names[i] = nameField(lobby, int(i) + 1, // two columns of three, beside the players
                               {6420 + 1455.0 * double(i / 3), 2280 + 405.0 * double(i % 3), 1380, 375});
    t.moveButton = button(lobby, "imgKlasseTeamWechseln", {7560, 4005, 1695, 405}, Picture::ButtonTeamWechseln);
    t.moveButton->setToolTip(QStringLiteral("Team wechseln (T)"));
    t.moveButton->hide();
}

// Where the five best stand, as large as they: the teams in two columns of three (first place to
// third down the left, fourth to sixth down the right), the best four players in the two rows
// beneath them.
void buildVerdictTeams(Elements& ui)
{
    ClassTeamsScreen& t = ui.teams;
    for (std::size_t i = 0; i < t.verdictLines.size(); ++i) {
        // Fourth place (i = 3) starts the right column at 480 + 4440 = 4920, 105 clear of the left
        // one, which ends at 4815. Bold is kept for first place.
        t.verdictLines[i] = teamLine(ui.stage, QStringLiteral("lblKlasseTeamRunde%1").arg(i + 1),
                                     {480 + 4440.0 * double(i / 3), 2680 + 325.0 * double(i % 3), 4335, 325},
                                     arial(14.25, i == 0), QStringLiteral("6. Team Abcd – 9999,9 Punkte"));
        t.verdictLines[i]->hide();
        // stackUnder() works between siblings, so the category panel must already be a child of
        // the stage; the lines then stay beneath it when it is shown.
        t.verdictLines[i]->stackUnder(ui.play.categoryPanel);
    }
}

// Right of the whole ranking, which is narrower while the room has teams.
void buildEndTeams(Elements& ui)
{
    ClassTeamsScreen& t = ui.teams;
    t.endHeading = label(ui.klass.end, "lblKlasseTeamsEnde", {4800, 660, 4455, 375}, Orange, arial(14.25, true),
                         QStringLiteral("Teams"));
    t.endHeading->hide();
    for (std::size_t i = 0; i < t.endLines.size(); ++i) {
        t.endLines[i] = teamLine(ui.klass.end, QStringLiteral("lblKlasseTeamEnde%1").arg(i + 1),
                                 {4800, 1080 + 325.0 * double(i), 4455, 325}, arial(14.25, true),
                                 QStringLiteral("6. Abcdefghij – 99999,9 Punkte"));
        t.endLines[i]->hide();
    }
}

} // namespace

namespace ClassTeamsLayout {

void build(Elements& ui)
{
    buildLobbyTeams(ui);
    buildVerdictTeams(ui);
    buildEndTeams(ui);
}

} // namespace ClassTeamsLayout
