#pragma once
// The teams of the Klassenquiz in the window: the lobby's choice (none, or 2 to 6 teams with
// their names), "Team wechseln" for the chosen player, each player's team beside the name in the
// lobby, and the teams' ranking on the verdict (above the best four) and at the end (beside the
// whole ranking, after the teams' podium). The room keeps the teams and their points; this shows them.
#include "classroom.h"
#include "elements.h"
#include <QIcon>
#include <QObject>

class ClassTeamsView : public QObject {
    Q_OBJECT
public:
    ClassTeamsView(Elements& ui, ClassRoom& room);

    void reset();      // the lobby opens: no teams, the default names
    void moveChosen(); // "Team wechseln" (T): the chosen player to the next team
    bool hasTeams() const { return !room_.teams().empty(); }
    // How many of the five best the verdict shows: four beneath the teams while there are teams.
    std::size_t bestShown() const { return hasTeams() ? 4 : 5; }
    // " · Team Rot" for a player's line in the lobby, and the team's colour as a dot; none without teams.
    QString suffixOf(const RoomPlayer& player) const;
    QIcon iconOf(const RoomPlayer& player) const;

private:
    void chooseTeams();
    void showVerdict(const RoundVerdict& verdict);
    void showEnd();
    void showLines(const std::vector<TeamRankEntry>& ranked, const std::array<NameLabel*, 6>& lines);
    void fitTopFive();

    Elements& ui_;
    ClassRoom& room_;
};
