// The teacher's lesson in the class room: the lobby's choices (the rounds, how points are won),
// more time for a player who needs it, a round the teacher ends without a clock, and the bell
// that ends the game after the rounds played so far.
#include "classroom.h"
#include "classkinds.h"
#include "phonereplies.h"
#include "roomserver.h"
#include "roster.h"
#include <algorithm>

bool ClassRoom::setRounds(const std::vector<ClassQuestion>& rounds)
{
    if (phase_ != Phase::Lobby || rounds.empty() || rounds.size() > std::size_t(MaxRounds))
        return false;
    rounds_ = rounds;
    for (ClassQuestion& round : rounds_)
        round.layout = ClassKinds::layoutFor(round); // Wahr/Falsch on its two places, as in open()
    roster_->setRounds(int(rounds_.size()));
    return true;
}

bool ClassRoom::chooseLesson(QuestionSource& source, const LessonChoice& choice)
{
    return phase_ == Phase::Lobby && setRounds(LessonRounds::draw(source, choice, random_));
}

bool ClassRoom::setScoring(ClassRules::Scoring scoring)
{
    if (phase_ != Phase::Lobby)
        return false;
    scoring_ = scoring;
    return true;
}

bool ClassRoom::setOwnTime(int id, int ownTime)
{
    using namespace ClassRules;
    RoomPlayer* player = roster_->find(id);
    const bool between = phase_ == Phase::Lobby || phase_ == Phase::Verdict;
    if (!player || !between || (ownTime != NormalTime && ownTime != HalfAgainTime && ownTime != DoubleTime))
        return false;
    player->ownTime = ownTime;
    emit playersChanged();
    return true;
}

int ClassRoom::windowOf(const RoomPlayer& player) const
{
    return TimeOutTenths * player.ownTime / ClassRules::NormalTime;
}

int ClassRoom::tenthsLeftFor(const RoomPlayer& player) const
{
    return clockRuns() ? std::max(0, windowOf(player) - tenths_) : 0;
}

// Everyone who plays the round has answered or, with the clock, has no time left. With nobody
// to wait for, the class's time ends it.
bool ClassRoom::everyoneDone() const
{
    bool anyone = false;
    for (const RoomPlayer& p : roster_->players()) {
        if (!plays(p))
            continue;
        anyone = true;
        const bool answered = p.rounds[std::size_t(round_ - 1)].chosen.has_value();
        if (!answered && (!clockRuns() || tenths_ < windowOf(p)))
            return false;
    }
    return anyone || (clockRuns() && tenths_ >= TimeOutTenths);
}

// Each phone its own time left, once a second; "Ohne Uhr" has none to tell.
void ClassRoom::sendClocks()
{
    if (!clockRuns())
        return;
    for (const RoomPlayer& p : roster_->players())
        if (const int connection = roster_->connectionOf(p.id); connection != -1 && plays(p))
            server_->send(connection, PhoneReplies::clock(tenthsLeftFor(p)));
}

void ClassRoom::endRoundNow()
{
    takeMessages(); // what came before the key was pressed counts
    if (phase_ == Phase::Asking && !clockRuns())
        endRound();
}

// The open round as if it had never been asked: its answers, points and jokers go back.
void ClassRoom::takeBackRound()
{
    for (RoomPlayer& p : roster_->players()) {
        if (!plays(p))
            continue;
        PlayerRound& r = p.rounds[std::size_t(round_ - 1)];
        p.points -= r.pointsWon;
        if (r.jokerSide == 0 || r.jokerSide == 1)
            p.jokerSpent[std::size_t(r.jokerSide)] = false;
        r = PlayerRound();
    }
    round_ -= 1;
}

bool ClassRoom::endEarly()
{
    takeMessages();
    const bool asking = phase_ == Phase::Asking;
    if ((!asking && phase_ != Phase::Verdict) || (asking && round_ <= 1))
        return false;
    if (asking)
        takeBackRound();
    paused_ = false;
    rounds_.resize(std::size_t(round_));
    roster_->setRounds(round_);
    endedEarly_ = true;
    endGame();
    return true;
}
