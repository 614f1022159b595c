#include "roster.h"
#include "roomcode.h"
#include "roomlimits.h"
#include <algorithm>

Roster::Joined Roster::join(const QString& name, int firstRound, int connection)
{
    const QString key = folded(name);
    if (banned_.contains(key))
        return {JoinResult::NameBanned};
    if (names_.contains(key))
        return {JoinResult::NameTaken};
    if (players_.size() >= std::size_t(RoomLimits::MaxPlayers))
        return {JoinResult::Full};
    RoomPlayer player;
    player.id = ++lastId_;
    player.name = name;
    player.firstRound = firstRound;
    player.rounds.resize(std::size_t(rounds_));
    players_.push_back(player);
    names_.insert(key);
    QString token = RoomCode::token();
    idOfToken_.insert(token, player.id);
    tokenOfId_.insert(player.id, token);
    idOfConnection_.insert(connection, player.id);
    connectionOfId_.insert(player.id, connection);
    return {JoinResult::Seated, player.id, token};
}

int Roster::rejoin(const QString& token, int connection, int* replaced)
{
    const int id = idOfToken_.value(token, 0);
    *replaced = -1;
    if (id != 0)
        bind(id, connection, replaced);
    return id;
}

QString Roster::handOver(int id, int connection, int* replaced)
{
    *replaced = -1;
    if (!find(id))
        return QString();
    idOfToken_.remove(tokenOfId_.take(id));
    const QString token = RoomCode::token();
    idOfToken_.insert(token, id);
    tokenOfId_.insert(id, token);
    bind(id, connection, replaced);
    return token;
}

void Roster::bind(int id, int connection, int* replaced)
{
    if (const int former = connectionOf(id); former != -1 && former != connection) {
        idOfConnection_.remove(former);
        *replaced = former;
    }
    // One connection speaks for one seat: the seat it spoke for is not connected any more.
    if (const int other = playerOf(connection); other != 0 && other != id) {
        connectionOfId_.remove(other);
        find(other)->connected = false;
    }
    idOfConnection_.insert(connection, id);
    connectionOfId_.insert(id, connection);
    find(id)->connected = true;
}

int Roster::seatNamed(const QString& name) const
{
    const QString key = folded(name);
    for (const RoomPlayer& p : players_)
        if (folded(p.name) == key)
            return p.id;
    return 0;
}

int Roster::disconnect(int connection)
{
    const int id = idOfConnection_.take(connection);
    if (id == 0)
        return 0;
    connectionOfId_.remove(id);
    if (RoomPlayer* p = find(id))
        p->connected = false;
    return id;
}

int Roster::remove(int id, bool keepOut)
{
    const RoomPlayer* p = find(id);
    if (!p)
        return -1;
    if (keepOut)
        banned_.insert(folded(p->name));
    names_.remove(folded(p->name));
    idOfToken_.remove(tokenOfId_.take(id));
    const int connection = connectionOf(id);
    connectionOfId_.remove(id);
    idOfConnection_.remove(connection);
    std::erase_if(players_, [id](const RoomPlayer& q) { return q.id == id; });
    return connection;
}

void Roster::clear(int rounds)
{
    *this = Roster();
    rounds_ = std::max(0, rounds);
}

void Roster::setRounds(int rounds)
{
    rounds_ = std::max(0, rounds);
    for (RoomPlayer& p : players_)
        p.rounds.resize(std::size_t(rounds_));
}

RoomPlayer* Roster::find(int id)
{
    auto it = std::find_if(players_.begin(), players_.end(), [id](const RoomPlayer& p) { return p.id == id; });
    return it == players_.end() ? nullptr : &*it;
}

const RoomPlayer* Roster::find(int id) const
{
    return const_cast<Roster*>(this)->find(id);
}

RoomPlayer* Roster::owner(int connection, const QString& token)
{
    const int id = playerOf(connection);
    if (id == 0 || tokenOfId_.value(id) != token)
        return nullptr;
    return find(id);
}
