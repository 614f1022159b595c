/*
 * Runs a quiz room through its phases: the host's calls open it, start it and move it on, while
 * tick() takes in the phones' messages and brings the tenths up to the clock. Players live in the
 * roster, and round n of a player is entry n - 1 of their rounds, guarded by plays(). A round ends
 * through endRound(), which scores guesses first, then builds the verdict, then tells the phones
 * and the listeners. Pauses are kept as milliseconds to subtract, so the room's clock itself runs
 * on.
 */
#include "classroom.h"
#include "classkinds.h"
#include "answerorders.h"
#include "classrules.h"
#include "lanaddress.h"
#include "phonereplies.h"
#include "questionsource.h"
#include "random.h"
#include "roomclock.h"
#include "roomcode.h"
#include "roomserver.h"
#include "roster.h"
#include "roundtable.h"

// `random` is kept by reference and must outlive the room.
ClassRoom::ClassRoom(Random& random, QObject* parent)
    : QObject(parent), random_(random), roster_(std::make_unique<Roster>()), clock_(RoomClock::monotonic())
{
}

// Closing here still emits closed() and playersChanged() if the room was open, so listeners can be
// called during destruction.
ClassRoom::~ClassRoom() { close(); }

std::vector<ClassQuestion> ClassRoom::drawRounds(QuestionSource& source, Random& random)
{
    std::vector<ClassQuestion> rounds;
    for (int round = 1; round <= RoundTable::Rounds; ++round) {
        ClassQuestion q;
        q.question = source.question(round, random.uniform());
        q.band = round;
        q.layout = random.below(AnswerOrders::Count) + 1; // every order of the four alike
        rounds.push_back(q);
    }
    return rounds;
}

bool ClassRoom::open(QuestionSource& source, int port) { return open(drawRounds(source, random_), port); }

bool ClassRoom::open(const std::vector<ClassQuestion>& rounds, int port)
{
    // listen() stands last, so a port is taken only once the rest fits, and a refused call leaves
    // the room's state alone. Port 0 tries 21 ports from 8620 on; a given port such as 9000 is
    // tried alone.
    if (isOpen() || rounds.empty() || rounds.size() > std::size_t(MaxRounds)
        || !listen(port > 0 ? port : DefaultPort, port > 0 ? 1 : PortTries))
        return false;
    rounds_ = rounds;
    // Only the room's copy is changed; the caller's rounds keep their layouts.
    for (ClassQuestion& round : rounds_)
        round.layout = ClassKinds::layoutFor(round);
    code_ = RoomCode::make(code_);
    // The roster is sized by the number of rounds, so rounds_ has to be set before this.
    roster_->clear(int(rounds_.size()));
    returns_.clear();
    teams_.clear();
    choosing_.clear();
    round_ = 0;
    tenths_ = 0;
    paused_ = false;
    endedEarly_ = false;
    scoring_ = ClassRules::Scoring::FastAndRight;
    verdict_ = RoundVerdict();
    phase_ = Phase::Lobby;
    emit playersChanged();
    return true;
}

// Starts the server on `port` or the next free one of `tries`.
bool ClassRoom::listen(int port, int tries)
{
    auto server = std::make_unique<RoomServer>(clock_);
    if (!server->listen(port, tries))
        return false;
    // The server becomes the room's only once it listens; after a failure the local one is simply
    // destroyed.
    server_ = std::move(server);
    connect(server_.get(), &RoomServer::received, this, &ClassRoom::received);
    connect(server_.get(), &RoomServer::disconnected, this, &ClassRoom::phoneGone);
    return true;
}

void ClassRoom::close()
{
    if (!isOpen())
        return;
    // Cut off first, so that phones dropping away during the shutdown do not call phoneGone() on a
    // room being emptied.
    server_->disconnect(this);
    server_->shutDown(PhoneReplies::closed());
    // The port is closed now; the server goes by itself once its goodbyes are done.
    server_.release();
    roster_->clear(0);
    // Noted before the list is cleared, so returnsChanged() is sent only if someone was waiting.
    const bool asked = !returns_.empty();
    returns_.clear();
    if (asked)
        emit returnsChanged();
    phase_ = Phase::Closed;
    paused_ = false;
    round_ = 0;
    emit playersChanged();
    emit closed();
}

bool ClassRoom::start()
{
    if (phase_ != Phase::Lobby || roster_->players().empty())
        return false;
    round_ = 1;
    openRound();
    return true;
}

void ClassRoom::next()
{
    if (phase_ != Phase::Verdict)
        return;
    // After round 20 of 20 there is nothing to open, so the game ends instead.
    if (round_ >= int(rounds_.size())) {
        endGame();
        return;
    }
    round_ += 1;
    openRound();
}

void ClassRoom::pause()
{
    takeMessages(); // what came before the key was pressed counts
    // This can end the round, which is why the phase is checked only afterwards.
    advanceTo(clock_->nowMs());
    if (phase_ != Phase::Asking || paused_)
        return;
    paused_ = true;
    pausedAtMs_ = clock_->nowMs();
    for (const RoomPlayer& p : roster_->players())
        if (const int connection = roster_->connectionOf(p.id); connection != -1)
            server_->send(connection, PhoneReplies::paused(true, tenthsLeftFor(p)));
    emit pausedChanged(true);
}

void ClassRoom::resume()
{
    // Waiting messages are taken in before the pause is added to pausedMs_. After that, ranMsAt()
    // would subtract the pause from moments before it as well.
    takeMessages();
    if (phase_ != Phase::Asking || !paused_)
        return;
    pausedMs_ += std::max<qint64>(0, clock_->nowMs() - pausedAtMs_);
    paused_ = false;
    for (const RoomPlayer& p : roster_->players())
        if (const int connection = roster_->connectionOf(p.id); connection != -1)
            server_->send(connection, PhoneReplies::paused(false, tenthsLeftFor(p)));
    emit pausedChanged(false);
}

void ClassRoom::tick()
{
    clock_->tick();
    // Messages go before the clock, so an answer already waiting is handled before this tick can
    // end the round.
    takeMessages();
    advanceTo(clock_->nowMs());
}

void ClassRoom::takeMessages()
{
    if (server_)
        server_->drain();
}

// Milliseconds the open round has run at the room's clock's `ms`, its pauses left out.
qint64 ClassRoom::ranMsAt(qint64 ms) const
{
    // Opened at 1000, paused from 4000 to 9000: at 10000 the round has run 10000 - 1000 - 5000 =
    // 4000 ms.
    qint64 ran = ms - roundOpenedMs_ - pausedMs_;
    // During a pause the time since its start is taken off, so the result stands still. A moment
    // before the pause gives a negative difference, which max() turns into 0, so it keeps its true
    // time.
    if (paused_)
        ran -= std::max<qint64>(0, ms - pausedAtMs_);
    return std::max<qint64>(0, ran);
}

// The tenth of the open round at the room's clock's `ms`.
int ClassRoom::tenthAt(qint64 ms) const
{
    // A tenth counts once it is complete: 1999 ms is tenth 19. The limit is applied before the
    // conversion to int.
    return int(std::clamp<qint64>(ranMsAt(ms) / 100, 0, clockRuns() ? MaxOwnTenths : MaxUnclockedTenths));
}

// Moves the room's tenths on to the clock's `ms`: each tenth is shown, the phones hear their
// clocks every second, and the round ends when every player's time is up.
void ClassRoom::advanceTo(qint64 ms)
{
    if (phase_ != Phase::Asking || paused_)
        return;
    const int to = tenthAt(ms);
    const int from = tenths_;
    // A late tick catches up one by one: from 12 to 15 it emits 13, 14 and 15. The count never
    // goes back here, even if `to` is smaller.
    while (tenths_ < to) {
        tenths_ += 1;
        emit ticked(tenths_);
    }
    // A round that ends sends its verdict instead of the clocks. Otherwise the clocks go out when
    // the full second changes: from 19 to 20 they do, from 12 to 15 they do not.
    if (everyoneDone())
        endRound();
    else if (tenths_ / 10 != from / 10)
        sendClocks();
}

int ClassRoom::port() const { return server_ ? server_->port() : 0; }

QString ClassRoom::plainAddress() const
{
    if (!isOpen())
        return QString();
    return QStringLiteral("http://%1:%2/").arg(LanAddress::ipv4()).arg(port());
}

QString ClassRoom::address() const
{
    return isOpen() ? plainAddress() + QStringLiteral("?code=") + code_ : QString();
}

int ClassRoom::pointsToWin() const
{
    // The room's tenths can pass 300 while players with more time still answer; the value shown
    // then stays at that of tenth 300.
    return round_ >= 1 ? ClassRules::pointsFor(scoring_, currentRound().band, std::min(tenths_, TimeOutTenths)) : 0;
}

const ClassQuestion& ClassRoom::currentRound() const
{
    // Gives callers a valid reference to an empty question while no round is on, as in the lobby.
    static const ClassQuestion none;
    return round_ >= 1 && std::size_t(round_) <= rounds_.size() ? rounds_[std::size_t(round_ - 1)] : none;
}

bool ClassRoom::plays(const RoomPlayer& player) const
{
    // With firstRound 4 a player sits out round 3 and plays from round 4 on. In the lobby, at
    // round 0, nobody plays.
    return round_ >= 1 && player.firstRound <= round_;
}

int ClassRoom::answeredCount() const
{
    int n = 0;
    // plays() is asked first, so at round 0 the index round_ - 1 is not used.
    for (const RoomPlayer& p : roster_->players())
        n += plays(p) && p.rounds[std::size_t(round_ - 1)].chosen ? 1 : 0;
    return n;
}

// Those who play this round, here or gone for a moment: the round waits for each of them.
int ClassRoom::playingCount() const
{
    int n = 0;
    for (const RoomPlayer& p : roster_->players())
        n += plays(p) ? 1 : 0;
    return n;
}

std::vector<RoomPlayer> ClassRoom::players() const { return roster_->players(); }

std::vector<RankEntry> ClassRoom::ranking() const { return ClassRules::ranking(roster_->players(), round_, scoring_); }

void ClassRoom::setClock(std::shared_ptr<RoomClock> clock)
{
    // An open room keeps its clock, since the server was built with it and the round's start is a
    // reading of it.
    if (!isOpen() && clock)
        clock_ = std::move(clock);
}

void ClassRoom::sendToAll(const QByteArray& json)
{
    for (const RoomPlayer& p : roster_->players())
        if (const int connection = roster_->connectionOf(p.id); connection != -1)
            server_->send(connection, json);
}

void ClassRoom::openRound()
{
    tenths_ = 0;
    paused_ = false;
    roundOpenedMs_ = clock_->nowMs();
    pausedMs_ = 0;
    phase_ = Phase::Asking;
    const ClassQuestion& q = currentRound();
    showRoundPicture();
    for (RoomPlayer& p : roster_->players()) {
        if (!plays(p))
            continue;
        // Set for players whose phone is gone too, so the results file says "keine Antwort" for
        // them rather than leaving the cells empty.
        p.rounds[std::size_t(round_ - 1)].played = true;
        if (const int connection = roster_->connectionOf(p.id); connection != -1) {
            server_->send(connection, PhoneReplies::round({round_, int(rounds_.size()), clockRuns()}, q,
                                                          tenthsLeftFor(p), false, p));
            sendPicture(connection);
        }
    }
    emit roundStarted(round_, q);
    emit answeredCountChanged(0, playingCount());
}

// The round ends as soon as everyone who plays it has answered; a phone that is gone without an
// answer is waited for until the clock runs out.
void ClassRoom::checkRoundComplete()
{
    if (phase_ != Phase::Asking)
        return;
    // If nobody is left who plays the round, this call leaves it open.
    if (playingCount() > 0 && everyoneDone())
        endRound();
}

void ClassRoom::endRound()
{
    // Leaving Asking first makes advanceTo() and checkRoundComplete() do nothing from here on, so
    // they cannot judge the round twice.
    phase_ = Phase::Verdict;
    hideRoundPicture();
    paused_ = false;
    // Whoever gave no answer is put down with the full time the round ran; the others keep the
    // tenth of their answer.
    for (RoomPlayer& p : roster_->players())
        if (PlayerRound& r = p.rounds[std::size_t(round_ - 1)]; plays(p) && !r.chosen)
            r.tenths = tenths_;
    if (currentRound().question.kind == QuestionKind::Estimate) // the closest is known only now
        ClassKinds::scoreGuesses(
            roster_->players(), round_, currentRound(), [this](const RoomPlayer& p) { return plays(p); },
            [this](const RoomPlayer& p, int tenth) { return ClassRules::pointsFor(scoring_, currentRound().band, tenth, p.ownTime); });
    // Built after the guesses are scored, because it copies their points and the ranking.
    verdict_ = verdictOf();
    sendVerdicts();
    sendTeamStandings(false);
    emit playersChanged();
    emit roundEnded(verdict_);
}

// The verdict of the round just judged, from the players' answers in it.
RoundVerdict ClassRoom::verdictOf() const
{
    RoundVerdict v;
    v.round = round_;
    v.question = currentRound();
    if (v.question.question.kind == QuestionKind::Estimate)
        v.guesses = ClassKinds::guessesOf(roster_->players(), round_, v.question, [this](const RoomPlayer& p) { return plays(p); });
    // Counts under the same condition as answeredCount(), so with 10 of 12 answered the counts add
    // up to 10.
    for (const RoomPlayer& p : roster_->players())
        if (const PlayerRound& r = p.rounds[std::size_t(round_ - 1)]; plays(p) && r.chosen)
            v.counts[std::size_t(*r.chosen)] += 1;
    v.answered = answeredCount();
    v.of = playingCount();
    v.topFive = topFive();
    v.teams = teamRanking();
    return v;
}

std::vector<RankEntry> ClassRoom::topFive() const
{
    const std::vector<RankEntry> ranked = ranking();
    // With three players the list has three entries; a fixed five would run past the end.
    return {ranked.begin(), ranked.begin() + std::min<std::ptrdiff_t>(5, std::ssize(ranked))};
}

void ClassRoom::sendVerdicts()
{
    const std::vector<RankEntry> ranked = ranking();
    const int of = int(ranked.size());
    for (const RankEntry& e : ranked) {
        const RoomPlayer* p = roster_->find(e.id);
        const int connection = roster_->connectionOf(e.id);
        // A player without a connection gets no message but still counts in `of` and keeps the
        // place.
        if (connection == -1)
            continue;
        const PhoneReplies::Standing standing{e.points, e.place, of};
        if (plays(*p))
            server_->send(connection, PhoneReplies::verdict(round_, currentRound(), p->rounds[std::size_t(round_ - 1)], standing));
        else
            server_->send(connection, PhoneReplies::wait());
    }
}

void ClassRoom::endGame()
{
    phase_ = Phase::Over;
    // The bonus goes in before the ranking is taken, so it can change the final places. It is
    // added to the total, and as next() acts only in Verdict, pressing on in Over does not add it
    // again.
    for (RoomPlayer& p : roster_->players()) {
        p.jokerBonus = ClassRules::jokerBonus(p.jokersLeft());
        p.points += p.jokerBonus;
    }
    const std::vector<RankEntry> ranked = ranking();
    for (const RankEntry& e : ranked) {
        if (const int connection = roster_->connectionOf(e.id); connection != -1)
            server_->send(connection, PhoneReplies::end({e.points, e.place, int(ranked.size())}, *roster_->find(e.id)));
    }
    sendTeamStandings(true);
    emit playersChanged();
    emit gameEnded(ranked);
}
