#include "classteamsview.h"
#include "screenstate.h"
#include "teamchoice.h"
#include "tenths.h"
#include <QPainter>
#include <QPixmap>

namespace {

// "2. Team Blau – 120,5 Punkte": short enough that a team's name stands whole in its column.
NameLine teamLine(const TeamRankEntry& e)
{
    return {QStringLiteral("%1. ").arg(e.place), e.name, QStringLiteral(" – %1 Punkte").arg(Tenths::display(e.points))};
}

} // namespace

ClassTeamsView::ClassTeamsView(Elements& ui, ClassRoom& room) : ui_(ui), room_(room)
{
    connect(ui_.teams.count, &QComboBox::currentIndexChanged, this, &ClassTeamsView::chooseTeams);
    for (QLineEdit* field : ui_.teams.names)
        connect(field, &QLineEdit::editingFinished, this, &ClassTeamsView::chooseTeams);
    connect(&room_, &ClassRoom::roundEnded, this, &ClassTeamsView::showVerdict);
    connect(&room_, &ClassRoom::gameEnded, this, &ClassTeamsView::showEnd);
    // The five best give room to the teams while there are teams, also after a move.
    connect(&room_, &ClassRoom::playersChanged, this, [this] {
        if (room_.phase() == ClassRoom::Phase::Verdict)
            showVerdict(room_.lastVerdict());
    });
}

void ClassTeamsView::reset()
{
    const QSignalBlocker quiet(ui_.teams.count);
    ui_.teams.count->setCurrentIndex(0);
    for (std::size_t i = 0; i < ui_.teams.names.size(); ++i) {
        ui_.teams.names[i]->setText(TeamChoice::defaultName(int(i) + 1));
        ui_.teams.names[i]->hide();
    }
    ui_.teams.moveButton->hide();
    fitTopFive();
}

// The choice box and the names as they stand now go to the room; a name that will not do shows
// its default again.
void ClassTeamsView::chooseTeams()
{
    if (room_.phase() != ClassRoom::Phase::Lobby)
        return;
    const int count = ui_.teams.count->currentData().toInt();
    QStringList names;
    for (QLineEdit* field : ui_.teams.names)
        names << field->text();
    room_.setTeams(count, names);
    for (std::size_t i = 0; i < ui_.teams.names.size(); ++i) {
        QLineEdit* field = ui_.teams.names[i];
        const bool shown = int(i) < int(room_.teams().size());
        if (shown && field->text() != room_.teams()[i].name)
            field->setText(room_.teams()[i].name);
        field->setVisible(shown);
    }
    ui_.teams.moveButton->setVisible(hasTeams());
    ui_.teams.moveButton->setEnabled(!room_.players().empty());
}

void ClassTeamsView::moveChosen()
{
    const QListWidgetItem* chosen = ui_.klass.players->currentItem();
    if (!chosen || !hasTeams() || ui_.screens->current() != Screen::ClassLobby)
        return;
    const int id = chosen->data(Qt::UserRole).toInt();
    for (const RoomPlayer& p : room_.players()) {
        if (p.id != id)
            continue;
        const int next = p.team % int(room_.teams().size()) + 1;
        if (room_.moveToTeam(id, next))
            ui_.notice->announce(QStringLiteral("%1 spielt jetzt für %2.").arg(p.name, room_.teams()[std::size_t(next - 1)].name));
    }
}

QString ClassTeamsView::suffixOf(const RoomPlayer& player) const
{
    if (player.team < 1 || player.team > int(room_.teams().size()))
        return QString();
    return QStringLiteral(" · %1").arg(room_.teams()[std::size_t(player.team - 1)].name);
}

QIcon ClassTeamsView::iconOf(const RoomPlayer& player) const
{
    if (player.team < 1 || player.team > int(room_.teams().size()))
        return QIcon();
    QPixmap dot(32, 32);
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(room_.teams()[std::size_t(player.team - 1)].colour));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    return QIcon(dot);
}

void ClassTeamsView::showLines(const std::vector<TeamRankEntry>& ranked, const std::array<NameLabel*, 6>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i >= ranked.size()) {
            lines[i]->clearLine();
            continue;
        }
        lines[i]->setForeColor(QColor(ranked[i].colour)); // beside the name, never instead of it
        lines[i]->setLine(teamLine(ranked[i]));
    }
}

void ClassTeamsView::showVerdict(const RoundVerdict& verdict)
{
    fitTopFive();
    showLines(verdict.teams, ui_.teams.verdictLines);
}

void ClassTeamsView::showEnd()
{
    showLines(room_.teamRanking(), ui_.teams.endLines);
}

// The five best are as wide as the board without teams; with teams the best four stand in two
// rows of two under the teams, and give way to a shorter line.
void ClassTeamsView::fitTopFive()
{
    const bool teams = hasTeams();
    for (std::size_t i = 0; i < ui_.klass.topFive.size(); ++i) {
        NameLabel* line = ui_.klass.topFive[i];
        const QFont font = line->designFont();
        if (teams) {
            line->placeTwips(480 + 4440.0 * double(i % 2), 2680 + 325.0 * double(3 + i / 2), 4335, 325);
            line->setDesignFont(font, QStringLiteral("4. Abc – 9999,9 Punkte (+999,9)"));
        } else {
            line->placeTwips(480, 2680 + 325.0 * double(i), 6495, 325);
            line->setDesignFont(font, QStringLiteral("5. Abcdefghij – 10000,0 Punkte (+1000,0)"));
        }
    }
}
