#pragma once
// The room's players: their seats, names and tokens, and which connection is whose. A seat
// outlives its connection, so a phone that comes back with its token sits where it sat. A
// connection speaks for one seat at most and a seat has one connection at most: a seat whose
// connection went to another seat, or to nobody, is not connected. The room keeps only each
// token's SHA-256 hash (only the phone knows the token), so the seats can be written down and
// taken up again after the game's computer went down, and a phone's token still finds its seat.
#include "roomname.h"
#include "roomtypes.h"
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class Roster {
public:
    enum class JoinResult { Seated, Full, NameTaken, NameBanned };
    struct Joined {
        JoinResult result;
        int id = 0;
        QString token;
    };

    // Seats a new player who plays from `firstRound`, bound to `connection`.
    Joined join(const QString& name, int firstRound, int connection);
    // The seat of this token, or 0; binds it to `connection` (the former one is returned in
    // `replaced`, -1 when none).
    int rejoin(const QString& token, int connection, int* replaced);
    // Forgets the connection; returns its player's id, or 0.
    int disconnect(int connection);
    // Removes a player; kept out, the name cannot come back. Returns the connection, or -1.
    int remove(int id, bool keepOut);
    // The seat of a name already in the room (compared as "already in the room" compares), or 0.
    int seatNamed(const QString& name) const;
    // Binds a seat to another device's `connection` with a new token; the former token takes
    // the seat no more. The former connection is returned in `replaced` (-1 when none).
    QString handOver(int id, int connection, int* replaced);
    // Forgets everyone; the players who join next play a game of `rounds` rounds.
    void clear(int rounds);
    // The game has `rounds` rounds now: every seat's results are cut or made up to them.
    void setRounds(int rounds);

    // A seat as it is written down: its player and the hash of its token.
    struct Seat {
        RoomPlayer player;
        QByteArray tokenHash; // 32 bytes
    };
    std::vector<Seat> seats() const;
    QStringList bannedKeys() const { return QStringList(banned_.begin(), banned_.end()); }
    int lastId() const { return lastId_; }
    // Seats these players of a game of `rounds` rounds again, none of them connected, as they were
    // written down; false (and nothing seated) when two share an id, a name or a token, an id is
    // beyond `lastId` or a player has not one result for each round.
    bool restore(const std::vector<Seat>& seats, const QStringList& bannedKeys, int lastId, int rounds);
    static QByteArray hashOf(const QString& token);

    RoomPlayer* find(int id);
    const RoomPlayer* find(int id) const;
    // The player a connection belongs to, when `token` is that player's own; otherwise none.
    RoomPlayer* owner(int connection, const QString& token);
    int playerOf(int connection) const { return idOfConnection_.value(connection, 0); }
    int connectionOf(int id) const { return connectionOfId_.value(id, -1); }
    std::vector<RoomPlayer>& players() { return players_; }
    const std::vector<RoomPlayer>& players() const { return players_; }

private:
    void bind(int id, int connection, int* replaced);
    static QString folded(const QString& name) { return RoomName::key(name); }

    void seat(const RoomPlayer& player, const QByteArray& tokenHash);

    std::vector<RoomPlayer> players_;
    QHash<QByteArray, int> idOfToken_; // by the token's hash
    QHash<int, QByteArray> tokenOfId_;
    QHash<int, int> idOfConnection_;
    QHash<int, int> connectionOfId_;
    QSet<QString> names_;  // by RoomName::key: look-alikes are one name
    QSet<QString> banned_; // the same
    int lastId_ = 0;
    int rounds_ = 0; // the game's: every player has a result for each
};
