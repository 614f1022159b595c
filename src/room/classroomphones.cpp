// The phones' side of the class room: typed messages only (PhoneMessage::parse let them in).
// A message that does not fit the moment is refused and changes nothing.
#include "classroom.h"
#include "classkinds.h"
#include "classrules.h"
#include "fairclock.h"
#include "phonereplies.h"
#include "roomclock.h"
#include "roomserver.h"
#include "roster.h"
#include <algorithm>

void ClassRoom::received(int connection, const PhoneMessage& message, qint64 arrivedMs, int roundTripMs)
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
    if (message.kind == Kind::Hello) {
        hello(connection, message);
        return;
    }
    RoomPlayer* player = roster_->owner(connection, message.token);
    if (!player) {
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Dein Platz ist nicht mehr frei.")));
        return;
    }
    if (roundTripMs >= 0)
        player->roundTripMs = roundTripMs;
    if (message.kind == Kind::Shown) { // no tap: nothing to tell the phone
        noteShown(*player, message.round, arrivedMs);
        return;
    }
    if (const QString why = notNow(*player, message.round); !why.isEmpty()) {
        server_->send(connection, PhoneReplies::notTaken(why));
        return;
    }
    if (message.kind == Kind::Answer)
        answer(*player, connection, message.choice, arrivedMs);
    else if (message.kind == Kind::Guess)
        guess(*player, connection, message.text, countedTenthAt(*player, arrivedMs));
    else
        useJoker(*player, connection, message.choice);
}

// Why a tap of round `round` comes at the wrong moment; empty when it is in time. The phone shows
// it and can answer again once the round goes on.
QString ClassRoom::notNow(const RoomPlayer& player, int round) const
{
    if (phase_ == Phase::Asking && round == round_ && paused_)
        return QStringLiteral("Pause: Das kam nicht mehr an. Wenn es weitergeht, tippe noch einmal.");
    if (phase_ != Phase::Asking || round != round_)
        return QStringLiteral("Diese Runde ist schon vorbei.");
    if (!plays(player))
        return QStringLiteral("Du spielst ab der nächsten Runde mit.");
    return QString();
}

// Why this connection cannot join now, whatever the name; empty when it may.
QString ClassRoom::joinRefusal(int connection, const PhoneMessage& message) const
{
    if (message.code != code_)
        return QStringLiteral("Der Code stimmt nicht.");
    if (std::any_of(returns_.begin(), returns_.end(), [&](const Return& r) { return r.connection == connection; }))
        return QStringLiteral("Warte, bis die Lehrkraft dich hereinlässt.");
    if (roster_->playerOf(connection) != 0) // a connection holds one seat
        return QStringLiteral("Du bist schon im Raum.");
    return QString();
}

void ClassRoom::join(int connection, const PhoneMessage& message)
{
    if (const QString why = joinRefusal(connection, message); !why.isEmpty()) {
        server_->send(connection, PhoneReplies::refused(why));
        return;
    }
    // At the end a pupil may still come back to see the result, but nobody new joins.
    if (phase_ == Phase::Over) {
        if (!askToReturn(connection, roster_->seatNamed(message.name)))
            server_->send(connection, PhoneReplies::refused(QStringLiteral("Das Spiel ist schon zu Ende.")));
        return;
    }
    if (const QString why = teamRefusal(connection, message); !why.isEmpty())
        return;
    const int firstRound = phase_ == Phase::Lobby ? 1 : round_ + 1;
    const Roster::Joined joined = roster_->join(message.name, firstRound, connection);
    switch (joined.result) {
    case Roster::JoinResult::Full:
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Der Raum ist voll.")));
        return;
    case Roster::JoinResult::NameTaken:
        if (askToReturn(connection, roster_->seatNamed(message.name)))
            return;
        server_->send(connection, PhoneReplies::refused(
                                      QStringLiteral("Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen.")));
        return;
    case Roster::JoinResult::NameBanned:
        server_->send(connection, PhoneReplies::refused(QStringLiteral("Mit diesem Namen geht es nicht mehr.")));
        return;
    case Roster::JoinResult::Seated:
        break;
    }
    roster_->find(joined.id)->team = message.team;
    std::erase(choosing_, connection);
    server_->send(connection, PhoneReplies::welcome(joined.token, message.name));
    sendState(connection, *roster_->find(joined.id));
    if (phase_ == Phase::Lobby)
        sendToAll(PhoneReplies::lobby(int(roster_->players().size())));
    emit playersChanged();
}

// What a phone that (re)joins needs to show the moment.
void ClassRoom::sendState(int connection, const RoomPlayer& player)
{
    sendTeam(connection, player);
    switch (phase_) {
    case Phase::Lobby:
        server_->send(connection, PhoneReplies::lobby(int(roster_->players().size())));
        return;
    case Phase::Asking:
        if (plays(player)) {
            server_->send(connection, PhoneReplies::round({round_, int(rounds_.size()), clockRuns()}, currentRound(),
                                                          tenthsLeftFor(player), paused_, player));
            sendPicture(connection);
        } else
            server_->send(connection, PhoneReplies::nextRound(round_, int(rounds_.size()), currentRound().question.category));
        return;
    case Phase::Verdict:
    case Phase::Over: {
        const std::vector<RankEntry> ranked = ranking();
        for (const RankEntry& e : ranked) {
            if (e.id != player.id)
                continue;
            const PhoneReplies::Standing standing{e.points, e.place, int(ranked.size())};
            if (phase_ == Phase::Over)
                server_->send(connection, PhoneReplies::end(standing, player));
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

void ClassRoom::answer(RoomPlayer& player, int connection, int slot, qint64 arrivedMs)
{
    PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    const int chosen = PhoneReplies::answerAt(currentRound(), slot);
    if (const QString why = ClassKinds::answerRefusal(currentRound().question, slot); !why.isEmpty()) {
        server_->send(connection, PhoneReplies::notTaken(why));
        return;
    }
    if (r.chosen) {
        server_->send(connection, PhoneReplies::notTaken(QStringLiteral("Du hast in dieser Runde schon geantwortet.")));
        return;
    }
    if (r.removed[std::size_t(chosen)]) {
        server_->send(connection, PhoneReplies::notTaken(QStringLiteral("Diese Antwort hat der Joker weggenommen.")));
        return;
    }
    const int tenth = countedTenthAt(player, arrivedMs);
    if (clockRuns() && tenth >= windowOf(player)) { // the others may have more time
        server_->send(connection, PhoneReplies::notTaken(QStringLiteral("Deine Zeit ist um.")));
        return;
    }
    r.chosen = chosen;
    r.tenths = tenth;
    r.pointsWon = chosen == 0 ? ClassRules::pointsFor(scoring_, currentRound().band, tenth, player.ownTime) : 0;
    player.points += r.pointsWon;
    server_->send(connection, PhoneReplies::taken(slot));
    emit answeredCountChanged(answeredCount(), playingCount());
    checkRoundComplete();
}

void ClassRoom::useJoker(RoomPlayer& player, int connection, int side)
{
    PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    const QString why = !ClassKinds::jokerRefusal(currentRound().question).isEmpty() ? ClassKinds::jokerRefusal(currentRound().question)
                        : r.chosen                               ? QStringLiteral("Nach der Antwort geht kein Joker mehr.")
                        : r.jokerUsed                            ? QStringLiteral("In einer Runde geht nur ein Joker.")
                        : player.jokerSpent[std::size_t(side)] ? QStringLiteral("Diesen Joker hast du schon benutzt.")
                                                                 : QString();
    if (!why.isEmpty()) {
        server_->send(connection, PhoneReplies::notTaken(why));
        return;
    }
    player.jokerSpent[std::size_t(side)] = true;
    r.jokerUsed = true;
    r.jokerSide = side;
    r.removed = ClassRules::jokerRemoval(random_);
    std::array<bool, 4> removedSlots{};
    for (int a = 0; a < 4; ++a)
        removedSlots[std::size_t(PhoneReplies::slotOf(currentRound(), a))] = r.removed[std::size_t(a)];
    server_->send(connection, PhoneReplies::joker(side, removedSlots));
}

// The question stands on the phone's screen: the moment this arrived (never a time the phone
// names) bounds how early its answer can count. The first of a round counts; a second one, one
// after the answer or one of another round changes nothing.
void ClassRoom::noteShown(RoomPlayer& player, int round, qint64 arrivedMs)
{
    if (phase_ != Phase::Asking || round != round_ || !plays(player))
        return;
    PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    if (r.chosen || r.shownMs >= 0)
        return;
    r.shownMs = ranMsAt(arrivedMs);
}

// A Schätzfrage's number as the pupil typed it: read here, with the round's unit, and refused with
// its reason when it is none. Its points come at the round's end, when the closest is known.
void ClassRoom::guess(RoomPlayer& player, int connection, const QString& text, int tenth)
{
    PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    const Question& question = currentRound().question;
    QString why = ClassKinds::guessRefusal(question);
    if (why.isEmpty() && r.chosen)
        why = QStringLiteral("Du hast in dieser Runde schon geantwortet.");
    const std::variant<double, QString> number = why.isEmpty() ? EstimateNumber::read(text, question.estimate.unit)
                                                               : std::variant<double, QString>(why);
    if (const QString* refused = std::get_if<QString>(&number)) {
        server_->send(connection, PhoneReplies::notTaken(*refused));
        return;
    }
    r.guess = std::get<double>(number);
    r.chosen = question.estimate.isRight(*r.guess) ? 0 : 1;
    r.tenths = tenth;
    server_->send(connection, PhoneReplies::guessTaken(question.estimate.shown(*r.guess)));
    emit answeredCountChanged(answeredCount(), playingCount());
    checkRoundComplete();
}

// The tenth an answer arriving at `arrivedMs` counts at: the computer's clock decides, less what
// the phone's network cost it (FairClock).
int ClassRoom::countedTenthAt(const RoomPlayer& player, qint64 arrivedMs) const
{
    const PlayerRound& r = player.rounds[std::size_t(round_ - 1)];
    const qint64 ran = ranMsAt(arrivedMs);
    FairClock::Answer timed{ran, clock_->runsInRealTime() ? player.roundTripMs : -1, std::nullopt};
    if (r.shownMs >= 0)
        timed.sinceShownMs = ran - r.shownMs;
    return std::min(FairClock::countedTenth(timed), clockRuns() ? MaxOwnTenths : MaxUnclockedTenths);
}
