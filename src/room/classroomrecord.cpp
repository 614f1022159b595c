// The class room written down and taken up again: after the game's computer went down, the same
// code on the same port, every seat with its points, and the round that was open played again.
#include "classroom.h"
#include "roomserver.h"
#include "roster.h"
#include <QTcpServer>

RoomRecord ClassRoom::record() const
{
    RoomRecord r;
    r.code = code_;
    r.port = port();
    r.rounds = rounds_;
    r.roundsJudged = phase_ == Phase::Asking ? round_ - 1 : round_;
    r.seats = roster_->seats();
    r.bannedKeys = roster_->bannedKeys();
    r.lastSeat = roster_->lastId();
    r.scoring = scoring_;
    r.teams = teams_;
    if (phase_ != Phase::Asking)
        return r;
    // What the open round has given so far is not kept: it is played again, also by those who
    // joined while it was open.
    for (Roster::Seat& s : r.seats) {
        s.player.firstRound = std::min(s.player.firstRound, round_);
        PlayerRound& open = s.player.rounds[std::size_t(round_ - 1)];
        s.player.points -= open.pointsWon;
        if (open.jokerUsed && open.jokerSide >= 0)
            s.player.jokerSpent[std::size_t(open.jokerSide)] = false;
        open = PlayerRound();
    }
    return r;
}

bool ClassRoom::reopen(const RoomRecord& record, int port)
{
    Roster seated;
    const int rounds = int(record.rounds.size());
    if (isOpen() || rounds < 1 || rounds > MaxRounds || record.roundsJudged > rounds
        || !seated.restore(record.seats, record.bannedKeys, record.lastSeat, rounds) || !listen(port, 1))
        return false;
    *roster_ = std::move(seated);
    rounds_ = record.rounds;
    code_ = record.code;
    scoring_ = record.scoring;
    teams_ = record.teams;
    choosing_.clear();
    endedEarly_ = false;
    returns_.clear();
    round_ = record.roundsJudged;
    tenths_ = 0;
    paused_ = false;
    phase_ = round_ == 0 ? Phase::Lobby : Phase::Verdict;
    verdict_ = round_ == 0 ? RoundVerdict() : verdictOf();
    emit playersChanged();
    return true;
}

int ClassRoom::freePort(int from)
{
    for (int port = std::max(from, int(DefaultPort)); port < DefaultPort + PortTries; ++port) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::Any, quint16(port)))
            return port;
    }
    return 0;
}
