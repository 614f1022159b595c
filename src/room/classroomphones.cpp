// The phones' side of the class room: typed messages only (PhoneMessage::parse let them in).
// A message that does not fit the moment is refused and changes nothing.
#include "classroom.h"
#include "classrules.h"
#include "phonereplies.h"
#include "roomserver.h"
#include "roster.h"

void ClassRoom::received(int connection, const PhoneMessage& message, qint64 arrivedMs)
{
    using Kind = PhoneMessage::Kind;
    advanceTo(arrivedMs); // a round whose time was up when it arrived is over for it
    if (message.kind == Kind::Join) {
        join(connection, message);
        return;
    }
    if (message.kind == Kind::Rejoin) {
        rejoin(connection, message);
        return;
    }
    RoomPlayer* player = roster_->owner(connection, message.token);
    if (!player) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("not your seat")));
        return;
    }
    if (phase_ != Phase::Asking || paused_ || message.round != round_ || !plays(*player)) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("not this round")));
        return;
    }
    if (message.kind == Kind::Answer)
        answer(*player, connection, message.choice, tenthAt(arrivedMs));
    else
        useJoker(*player, connection, message.choice);
}

void ClassRoom::join(int connection, const PhoneMessage& message)
{
    if (message.code != code_) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Der Code stimmt nicht.")));
        return;
    }
    if (phase_ == Phase::Over || roster_->playerOf(connection) != 0) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Das Spiel ist schon zu Ende.")));
        return;
    }
    const int firstRound = phase_ == Phase::Lobby ? 1 : round_ + 1;
    const Roster::Joined joined = roster_->join(message.name, firstRound, connection);
    switch (joined.result) {
    case Roster::JoinResult::Full:
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Der Raum ist voll.")));
        return;
    case Roster::JoinResult::NameTaken:
        server_->send(connection, PhoneReplies::refused(
                                      QStringLiteral("Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen.")));
        return;
    case Roster::JoinResult::NameBanned:
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Mit diesem Namen geht es nicht mehr.")));
        return;
    case Roster::JoinResult::Seated:
        break;
    }
    server_->send(connection, PhoneReplies::welcome(joined.token, message.name));
    sendState(connection, *roster_->find(joined.id));
    if (phase_ == Phase::Lobby)
        sendToAll(PhoneReplies::lobby(int(roster_->players().size())));
    emit playersChanged();
}

void ClassRoom::rejoin(int connection, const PhoneMessage& message)
{
    int replaced = -1;
    const int id = message.code == code_ ? roster_->rejoin(message.token, connection, &replaced) : 0;
    if (id == 0) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Dein Platz ist nicht mehr frei.")));
        return;
    }
    if (replaced != -1)
        server_->sendAndDrop(replaced, PhoneReplies::refused(QStringLiteral("Du spielst jetzt auf einem anderen Gerät.")));
    const RoomPlayer& player = *roster_->find(id);
    server_->send(connection, PhoneReplies::welcome(message.token, player.name));
    sendState(connection, player);
    emit playersChanged();
    if (phase_ == Phase::Asking)
        emit answeredCountChanged(answeredCount(), playingCount());
}

// What a phone that (re)joins needs to show the moment.
void ClassRoom::sendState(int connection, const RoomPlayer& player)
{
    switch (phase_) {
    case Phase::Lobby:
        server_->send(connection, PhoneReplies::lobby(int(roster_->players().size())));
        return;
    case Phase::Asking:
        if (plays(player))
            server_->send(connection, PhoneReplies::round(round_, currentRound(), tenthsLeft(), paused_, player));
        else
            server_->send(connection, PhoneReplies::wait());
        return;
    case Phase::Verdict:
    case Phase::Over: {
        const std::vector<RankEntry> ranked = ranking();
        for (const RankEntry& e : ranked) {
            if (e.id != player.id)
                continue;
            const PhoneReplies::Standing standing{e.points, e.place, int(ranked.size())};
            if (phase_ == Phase::Over)
                server_->send(connection, PhoneReplies::end(standing, player.jokerBonus));
            else if (plays(player))
                server_->send(connection, PhoneReplies::verdict(round_, currentRound(), player.rounds[std::size_t(round_ - 1)], standing));
            else
                server_->send(connection, PhoneReplies::wait());
        }
        return;
    }
    case Phase::Closed:
        return;
    }
}

void ClassRoom::answer(RoomPlayer& player, int connection, int slot, int tenth)
{
    PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    const int chosen = PhoneReplies::answerAt(currentRound(), slot);
    if (r.chosen || r.removed[std::size_t(chosen)]) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("already answered")));
        return;
    }
    // The computer's clock decides: the tenth at which the answer arrived.
    r.chosen = chosen;
    r.tenths = tenth;
    r.pointsWon = chosen == 0 ? ClassRules::pointsAt(round_, tenth) : 0;
    player.points += r.pointsWon;
    server_->send(connection, PhoneReplies::taken(slot));
    emit answeredCountChanged(answeredCount(), playingCount());
    checkRoundComplete();
}

void ClassRoom::useJoker(RoomPlayer& player, int connection, int side)
{
    PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    if (r.chosen || r.jokerUsed || player.jokerSpent[std::size_t(side)]) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("no joker")));
        return;
    }
    player.jokerSpent[std::size_t(side)] = true;
    r.jokerUsed = true;
    r.removed = ClassRules::jokerRemoval(random_);
    std::array<bool, 4> removedSlots{};
    for (int a = 0; a < 4; ++a)
        removedSlots[std::size_t(PhoneReplies::slotOf(currentRound(), a))] = r.removed[std::size_t(a)];
    server_->send(connection, PhoneReplies::joker(side, removedSlots));
}

void ClassRoom::phoneGone(int connection)
{
    if (roster_->disconnect(connection) == 0)
        return;
    emit playersChanged();
    if (phase_ == Phase::Asking) {
        emit answeredCountChanged(answeredCount(), playingCount());
        checkRoundComplete();
    }
}
