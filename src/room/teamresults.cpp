/*
 * Writes the teams' ranking as a semicolon-separated table, one row a team in the order given,
 * with its members' names at the end.
 */
#include "teamresults.h"
#include "classresults.h"

namespace TeamResults {

QByteArray csv(const std::vector<TeamRankEntry>& teams, const std::vector<RoomPlayer>& players)
{
    if (teams.empty())
        return QByteArray();
    // The leading line break leaves a gap when this follows another table.
    QByteArray out = "\r\n" + ClassResults::cell(QStringLiteral("Team")) + ";" + ClassResults::cell(QStringLiteral("Punkte"))
                     + ";" + ClassResults::cell(QStringLiteral("Platz")) + ";" + ClassResults::cell(QStringLiteral("Mitspieler"))
                     + "\r\n";
    for (const TeamRankEntry& t : teams) {
        out += ClassResults::cell(t.name) + ";" + ClassResults::cell(ClassResults::number(t.points)) + ";"
               + ClassResults::cell(QString::number(t.place));
        // One cell a member, so rows differ in length.
        for (const RoomPlayer& p : players)
            if (p.team == t.team)
                out += ";" + ClassResults::cell(p.name);
        out += "\r\n";
    }
    return out;
}

} // namespace TeamResults
