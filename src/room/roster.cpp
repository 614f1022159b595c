/*
 * Keeps a room's seats in one player vector, with lookups beside it for name keys, token hashes
 * and connections. join() and restore() enter a player through seat(), rejoin() and handOver()
 * move a seat to a connection through bind(), and remove() takes a player out of the vector and
 * the lookups together. Tokens are hashed before they are stored or looked up, so a plain one
 * leaves only in the result of join() or handOver(). An id of 0 means no seat and a connection of
 * -1 means none.
 */
#include "roster.h"
#include "roomcode.h"
#include "roomlimits.h"
#include <QCryptographicHash>
#include <algorithm>

// Unlike bind(), this does not release a seat the connection already speaks for, so it expects a
// connection without one.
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
    // The counter does not go back when a player is removed, so an id is not given twice until
    // clear().
    player.id = ++lastId_;
    player.name = name;
    player.firstRound = firstRound;
    player.rounds.resize(std::size_t(rounds_));
    QString token = RoomCode::token();
    seat(player, hashOf(token));
    idOfConnection_.insert(connection, player.id);
    connectionOfId_.insert(player.id, connection);
    return {JoinResult::Seated, player.id, token};
}

int Roster::rejoin(const QString& token, int connection, int* replaced)
{
    const int id = idOfToken_.value(hashOf(token), 0);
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
    // The former hash has to go first, or the former phone could still rejoin() this seat.
    idOfToken_.remove(tokenOfId_.take(id));
    const QString token = RoomCode::token();
    idOfToken_.insert(hashOf(token), id);
    tokenOfId_.insert(id, hashOf(token));
    bind(id, connection, replaced);
    return token;
}

void Roster::bind(int id, int connection, int* replaced)
{
    // A seat bound again to its own connection reports nothing replaced. A former connection must
    // leave the lookup, because its later disconnect() would otherwise mark the seat as gone while
    // the new phone is on it.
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
    // Erasing comes last, since `p` points into this vector and its name is read above.
    std::erase_if(players_, [id](const RoomPlayer& q) { return q.id == id; });
    return connection;
}

// Bans go too, and ids start at 1 again.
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

// The pointer holds only until a player is added or removed, as either may move the vector's
// elements.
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
    if (id == 0 || tokenOfId_.value(id) != hashOf(token))
        return nullptr;
    return find(id);
}

QByteArray Roster::hashOf(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

void Roster::seat(const RoomPlayer& player, const QByteArray& tokenHash)
{
    players_.push_back(player);
    names_.insert(folded(player.name));
    idOfToken_.insert(tokenHash, player.id);
    tokenOfId_.insert(player.id, tokenHash);
}

std::vector<Roster::Seat> Roster::seats() const
{
    std::vector<Seat> all;
    all.reserve(players_.size());
    for (const RoomPlayer& p : players_)
        all.push_back({p, tokenOfId_.value(p.id)});
    return all;
}

// Everything is built in a separate roster and moved over at the end, so a refusal leaves the
// present one untouched.
bool Roster::restore(const std::vector<Seat>& seats, const QStringList& bannedKeys, int lastId, int rounds)
{
    Roster restored;
    restored.clear(rounds);
    restored.lastId_ = lastId;
    restored.banned_ = QSet<QString>(bannedKeys.begin(), bannedKeys.end());
    for (Seat s : seats) {
        const QString key = folded(s.player.name);
        // Each seat is checked against those already taken up: of two seats with id 3, the first
        // is seated and the second refuses the whole list.
        if (s.player.id < 1 || s.player.id > lastId || restored.find(s.player.id) || restored.names_.contains(key)
            || restored.banned_.contains(key) || s.tokenHash.size() != 32 || restored.idOfToken_.contains(s.tokenHash)
            || s.player.rounds.size() != std::size_t(rounds))
            return false;
        s.player.connected = false;
        restored.seat(s.player, s.tokenHash);
    }
    if (restored.players_.size() > std::size_t(RoomLimits::MaxPlayers))
        return false;
    *this = std::move(restored);
    return true;
}
