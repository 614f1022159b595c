// The seats of the class room: a phone that comes back, a pupil on another device whom the host
// lets back in, and the host removing a player, with or without keeping the name out.
#include "classroom.h"
#include "phonereplies.h"
#include "roomserver.h"
#include "roster.h"
#include <algorithm>

void ClassRoom::rejoin(int connection, const PhoneMessage& message)
{
    int replaced = -1;
    const int id = message.code == code_ ? roster_->rejoin(message.token, connection, &replaced) : 0;
    if (id == 0) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Dein Platz ist nicht mehr frei.")));
        return;
    }
    dropReturns(connection, 0, QByteArray());
    // The tab the seat leaves is told once and tries no more, so two tabs never take turns.
    if (replaced != -1)
        server_->sendAndDrop(replaced, PhoneReplies::moved());
    const RoomPlayer& player = *roster_->find(id);
    server_->send(connection, PhoneReplies::welcome(message.token, player.name));
    sendState(connection, player);
    emit playersChanged();
    if (phase_ == Phase::Asking)
        emit answeredCountChanged(answeredCount(), playingCount());
}

void ClassRoom::phoneGone(int connection)
{
    std::erase(choosing_, connection);
    dropReturns(connection, 0, QByteArray());
    if (roster_->disconnect(connection) == 0)
        return;
    emit playersChanged();
    if (phase_ == Phase::Asking)
        emit answeredCountChanged(answeredCount(), playingCount());
}

// A name of a seat whose phone is gone: the host is asked. One question a seat and a connection.
bool ClassRoom::askToReturn(int connection, int seat)
{
    const RoomPlayer* player = roster_->find(seat);
    const bool asked = std::any_of(returns_.begin(), returns_.end(),
                                   [&](const Return& r) { return r.seat == seat || r.connection == connection; });
    if (!player || player->connected || asked)
        return false;
    returns_.push_back({connection, seat});
    server_->send(connection, PhoneReplies::askedHost(player->name));
    emit returnsChanged();
    return true;
}

// Forgets the questions of a connection or of a seat, telling their phones `told` (none: nothing).
void ClassRoom::dropReturns(int connection, int seat, const QByteArray& told)
{
    const auto gone = [&](const Return& r) { return r.connection == connection || r.seat == seat; };
    if (std::none_of(returns_.begin(), returns_.end(), gone))
        return;
    for (const Return& r : returns_)
        if (gone(r) && !told.isEmpty())
            server_->send(r.connection, told);
    std::erase_if(returns_, gone);
    emit returnsChanged();
}

QString ClassRoom::returningName() const
{
    const RoomPlayer* player = returns_.empty() ? nullptr : roster_->find(returns_.front().seat);
    return player ? player->name : QString();
}

void ClassRoom::letBackIn()
{
    if (!isOpen() || returns_.empty())
        return;
    const Return back = returns_.front();
    returns_.erase(returns_.begin());
    int replaced = -1;
    const QString token = roster_->handOver(back.seat, back.connection, &replaced);
    if (replaced != -1)
        server_->sendAndDrop(replaced, PhoneReplies::moved());
    const RoomPlayer& player = *roster_->find(back.seat);
    server_->send(back.connection, PhoneReplies::welcome(token, player.name));
    sendState(back.connection, player);
    emit returnsChanged();
    emit playersChanged();
    if (phase_ == Phase::Asking)
        emit answeredCountChanged(answeredCount(), playingCount());
}

void ClassRoom::keepWaitingOut()
{
    if (!isOpen() || returns_.empty())
        return;
    const Return no = returns_.front();
    dropReturns(no.connection, no.seat,
                PhoneReplies::refused(QStringLiteral("Die Lehrkraft hat dich nicht hereingelassen.")));
}

void ClassRoom::removePlayer(int id, Removal how)
{
    if (!isOpen() || !roster_->find(id))
        return;
    dropReturns(-1, id, PhoneReplies::refused(QStringLiteral("Dein Platz ist nicht mehr frei.")));
    const int connection = roster_->remove(id, how == Removal::KeepOut);
    if (connection != -1)
        server_->sendAndDrop(connection, PhoneReplies::removed());
    if (phase_ == Phase::Verdict) {
        verdict_.topFive = topFive(); // the board's five best without the one removed
        verdict_.teams = teamRanking(); // and the teams without their part
    }
    emit playersChanged();
    if (phase_ == Phase::Lobby)
        sendToAll(PhoneReplies::lobby(int(roster_->players().size())));
    if (phase_ == Phase::Asking)
        emit answeredCountChanged(answeredCount(), playingCount());
    checkRoundComplete();
}
