// The teams of the class room: chosen in the lobby, picked by each phone as it joins (checked as
// any phone's word), changed by the host between rounds, and their places told to the phones.
#include "classroom.h"
#include "phonemessage.h"
#include "roomserver.h"
#include "roster.h"
#include "teamchoice.h"
#include "teampoints.h"
#include "teamreplies.h"
#include <algorithm>

bool ClassRoom::setTeams(int count, const QStringList& names)
{
    if (phase_ != Phase::Lobby)
        return false;
    teams_ = TeamChoice::teams(count, names);
    // A player keeps a team that is still there (renamed, or more teams); the others are spread.
    for (RoomPlayer& p : roster_->players())
        if (p.team > int(teams_.size()))
            p.team = 0;
    for (RoomPlayer& p : roster_->players()) {
        if (p.team == 0)
            p.team = smallestTeam();
        if (const int connection = roster_->connectionOf(p.id); connection != -1)
            sendTeam(connection, p);
    }
    for (int connection : choosing_)
        server_->send(connection, TeamReplies::teams(teams_));
    emit playersChanged();
    return true;
}

// The team with the fewest players, the first of them on a tie; 0 without teams.
int ClassRoom::smallestTeam() const
{
    int best = 0;
    int fewest = 0;
    for (const RoomTeam& t : teams_) {
        const int n = int(std::count_if(roster_->players().begin(), roster_->players().end(),
                                        [&t](const RoomPlayer& p) { return p.team == t.id; }));
        if (best == 0 || n < fewest) {
            best = t.id;
            fewest = n;
        }
    }
    return best;
}

bool ClassRoom::moveToTeam(int id, int team)
{
    RoomPlayer* player = roster_->find(id);
    const bool between = phase_ == Phase::Lobby || phase_ == Phase::Verdict;
    if (!between || !player || team < 1 || team > int(teams_.size()) || player->team == team)
        return false;
    player->team = team;
    if (const int connection = roster_->connectionOf(id); connection != -1)
        sendTeam(connection, *player);
    if (phase_ == Phase::Verdict) {
        verdict_.teams = teamRanking();
        sendTeamStandings(false);
    }
    emit playersChanged();
    return true;
}

std::vector<TeamRankEntry> ClassRoom::teamRanking() const
{
    return TeamPoints::ranking(teams_, roster_->players(), phase_ == Phase::Lobby ? 0 : round_);
}

// The join screen asks which teams there are; it is told again when the host changes them.
void ClassRoom::hello(int connection, const PhoneMessage& message)
{
    if (message.code != code_ || roster_->playerOf(connection) != 0)
        return;
    if (std::find(choosing_.begin(), choosing_.end(), connection) == choosing_.end()
        && choosing_.size() < std::size_t(RoomLimits::MaxConnections))
        choosing_.push_back(connection);
    server_->send(connection, TeamReplies::teams(teams_));
}

// Why a join's team does not do, told to the phone (the teams to choose from with it); empty
// when it does.
QString ClassRoom::teamRefusal(int connection, const PhoneMessage& message) const
{
    QString why;
    if (teams_.empty() && message.team != 0)
        why = QStringLiteral("In diesem Raum gibt es keine Teams.");
    else if (!teams_.empty() && message.team == 0)
        why = QStringLiteral("Wähle dein Team.");
    else if (message.team > int(teams_.size()))
        why = QStringLiteral("Dieses Team gibt es nicht mehr. Wähle dein Team.");
    if (!why.isEmpty())
        server_->send(connection, TeamReplies::teams(teams_, why));
    return why;
}

void ClassRoom::sendTeam(int connection, const RoomPlayer& player)
{
    if (player.team >= 1 && player.team <= int(teams_.size()))
        server_->send(connection, TeamReplies::yourTeam(teams_[std::size_t(player.team - 1)]));
}

// Each phone hears its team's place, after a round and at the end.
void ClassRoom::sendTeamStandings(bool final)
{
    if (teams_.empty())
        return;
    const std::vector<TeamRankEntry> ranked = teamRanking();
    for (const RoomPlayer& p : roster_->players()) {
        const int connection = roster_->connectionOf(p.id);
        const auto mine = std::find_if(ranked.begin(), ranked.end(), [&p](const TeamRankEntry& t) { return t.team == p.team; });
        if (connection != -1 && mine != ranked.end())
            server_->send(connection, TeamReplies::standing(*mine, int(ranked.size()), final));
    }
}
