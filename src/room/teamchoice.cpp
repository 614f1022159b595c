/*
 * Makes the list of teams for a room from a count and the wished names, giving each team a fixed
 * colour and a name whose key is checked against the earlier teams'.
 */
#include "teamchoice.h"
#include "roomname.h"
#include <QSet>
#include <array>

namespace TeamChoice {
namespace {

struct TeamLook {
    const char* name;
    const char* colour;
};

// Ordered by team number: team 1 is at index 0.
constexpr std::array<TeamLook, MaxTeams> Looks = {{
    {"Team Rot", "#ff5c5c"},
    {"Team Blau", "#6cb4ff"},
    {"Team Grün", "#4cd964"},
    {"Team Gelb", "#ffff00"},
    {"Team Lila", "#d08cff"},
    {"Team Türkis", "#40e0d0"},
}};

} // namespace

QString defaultName(int team)
{
    return team >= 1 && team <= MaxTeams ? QString::fromUtf8(Looks[std::size_t(team - 1)].name) : QString();
}

QString colour(int team)
{
    return team >= 1 && team <= MaxTeams ? QString::fromLatin1(Looks[std::size_t(team - 1)].colour) : QString();
}

std::vector<RoomTeam> teams(int count, const QStringList& names)
{
    std::vector<RoomTeam> chosen;
    if (count < MinTeams || count > MaxTeams)
        return chosen;
    QSet<QString> taken;
    for (int team = 1; team <= count; ++team) {
        QString name = team <= names.size() ? names[team - 1].trimmed() : QString();
        // With "Team Blau" wished for teams 1 and 2, team 1 gets it; team 2 finds both the wish
        // and its own default taken and becomes "Team 2".
        if (!RoomName::refusal(name).isEmpty() || taken.contains(RoomName::key(name)))
            name = defaultName(team);
        if (taken.contains(RoomName::key(name))) // another team took this one's default
            name = QStringLiteral("Team %1").arg(team);
        taken.insert(RoomName::key(name));
        chosen.push_back({team, name, colour(team)});
    }
    return chosen;
}

} // namespace TeamChoice
