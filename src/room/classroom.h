#pragma once
// The Klassenquiz without a window: the room the phones join, its rounds, the points, the
// ranking and the server that serves the phone's page and carries its messages.
//
// The window drives it with the host's moves (open, start, next, pause, resume, removePlayer,
// letBackIn, close) and its 100 ms timer (tick), which only shows the time: the round's tenths
// are read from the room's clock (RoomClock, monotonic), less the pauses, so a late or skipped
// tick changes nobody's points. The phones' messages arrive through the room's server, each with
// the moment its frame reached the computer. It tells what changed through its signals. The
// server listens only between open() and close().
//
// A seat is its player's for the whole game: a phone that comes back with the seat's token (a
// reload, a new tab) sits in it again, and the tab it left is told so once. A pupil on another
// device types the name again; while that seat's phone is gone, the host is asked ("Anna kommt
// zurück?") and only the host lets the new device into the seat, never the name alone.
// A round waits for every player who plays it, also for one whose phone is gone for a moment,
// until all have answered or the clock runs out.
//
// Points are the single-player game's: a right answer wins the points of its question's band of
// the round table at the tenth it counts at, a wrong one or none wins nothing, nobody is out.
// That tenth is the fair clock's (FairClock): from the question reaching the phone to the answer
// given there, by the computer's clock and the phone's measured round trip. Every player
// has two 50/50 jokers (one a round); those left at the end count as in a won game.
#include "classrules.h"
#include "lessonrounds.h"
#include "roomlimits.h"
#include "roomrecord.h"
#include "roomtypes.h"
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QuestionSource;
class Random;
class Roster;
class RoomClock;
class RoomServer;
struct PhoneMessage;

class ClassRoom : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Closed,  // no room: the port is closed
        Lobby,   // open, the players join
        Asking,  // a round's question is open (its clock may be paused)
        Verdict, // the round is judged; next() goes on
        Over,    // the last round is played; the room stays open until close()
    };
    static constexpr int MaxRounds = RoomLimits::MaxRounds; // a game asks 1 to 400 questions
    static constexpr int TimeOutTenths = 300; // 30 seconds a round
    // The longest a round's clock runs: twice the time for a player with Mehr Zeit; and "Ohne
    // Uhr"'s count of tenths, kept for the seconds an answer took, stops at an hour.
    static constexpr int MaxOwnTenths = TimeOutTenths * ClassRules::DoubleTime / ClassRules::NormalTime;
    static constexpr int MaxUnclockedTenths = 36000;
    static constexpr int DefaultPort = 8620;  // or the next free one up to DefaultPort + 20
    static constexpr int PortTries = 21;

    explicit ClassRoom(Random& random, QObject* parent = nullptr);
    ~ClassRoom() override;

    // The twenty rounds of the round table drawn from a source of questions, round n in band n,
    // each with a layout from `random`.
    static std::vector<ClassQuestion> drawRounds(QuestionSource& source, Random& random);

    // Opens the lobby with these rounds (1 to MaxRounds, or false) and starts the server on the
    // default port or the next free one (`port` 0: the default); false when none is free.
    bool open(const std::vector<ClassQuestion>& rounds, int port = 0);
    bool open(QuestionSource& source, int port = 0);
    // Tells every phone the room is closed and closes the port; the room forgets its players.
    void close();
    // The lobby's choices, in the lobby only (false elsewhere): other rounds (1 to MaxRounds; the
    // players seated keep their seats), how points are won.
    bool setRounds(const std::vector<ClassQuestion>& rounds);
    // The rounds of the teacher's choice drawn from `source` (LessonRounds), each with a layout
    // from the room's random; false, and nothing changes, when the choice does not fit.
    bool chooseLesson(QuestionSource& source, const LessonChoice& choice);
    bool setScoring(ClassRules::Scoring scoring);
    ClassRules::Scoring scoring() const { return scoring_; }
    bool clockRuns() const { return scoring_ != ClassRules::Scoring::NoClock; }
    // Mehr Zeit: the player's own time in tenths of the class's (ClassRules::NormalTime,
    // HalfAgainTime or DoubleTime), in the lobby and between rounds; false elsewhere.
    bool setOwnTime(int id, int ownTime);

    // classroomrecord.cpp: the room as it is written down after every round (taken as a round
    // opens or after its verdict; a round under way is left out, as it is played again).
    RoomRecord record() const;
    // Opens a written-down room again on `port` (that one only) with its code and seats, none of
    // them connected until its phone comes back with its token: in the lobby when no round was
    // judged, else on the last verdict, so next() plays the round that was open again. False when
    // the room is open, its rounds are not playable or the port is taken.
    bool reopen(const RoomRecord& record, int port);
    // The first of the room's ports from `from` on that is free now, 0 when none is.
    static int freePort(int from);

    // The host's moves; each does nothing in a phase where it has no meaning.
    bool start();              // the lobby's "Los geht's": round 1 (needs one player at least)
    void next();               // Enter after the verdict: the next round, or the end after the last
    void pause();              // "P": the clock stops, the phones show the pause
    // "Bilder auf den Handys": a round's picture shows on the phones too, not only on the board.
    void setPicturesOnPhones(bool on);
    bool picturesOnPhones() const { return picturesOnPhones_; }
    void resume();
    // "Ohne Uhr": the teacher ends the open round (Enter); does nothing while the clock runs.
    void endRoundNow();
    // The bell: "Ja" on "Klassenquiz beenden?". The game ends after the rounds played; a round
    // open now does not count (its answers, points and jokers are taken back). False, and
    // nothing changes, when no round has been played to its verdict yet.
    bool endEarly();
    bool endedEarly() const { return endedEarly_; }
    // The phone is told; kept out, that name cannot come back into this room, else it may join
    // again as a new player.
    enum class Removal { Remove, KeepOut };
    void removePlayer(int id, Removal how);
    // classroomteams.cpp: teams, chosen in the lobby (0: none, or 2 to 6 with these names; an
    // unfit name takes its default). A player seated already keeps a team that is still there;
    // the others go each to the smallest. False outside the lobby.
    bool setTeams(int count, const QStringList& names = {});
    // Moves a player to another team in the lobby or between rounds; false at any other moment.
    bool moveToTeam(int id, int team);
    const std::vector<RoomTeam>& teams() const { return teams_; }
    // Every team by its points, best first, with the round's means; empty without teams.
    std::vector<TeamRankEntry> teamRanking() const;

    // A pupil who typed the name of a seat whose phone is gone: the first one waiting, the host's
    // yes or no. The name is empty while nobody waits.
    QString returningName() const;
    void letBackIn();  // the waiting device takes the seat with its points
    void keepWaitingOut(); // it is told no and may type another name
    // The window's timer: takes in what the phones sent and moves the room's tenths to its clock
    // (the round ends at 30 s); nothing counts while no question is open or it is paused.
    void tick();

    Phase phase() const { return phase_; }
    bool isOpen() const { return phase_ != Phase::Closed; }
    bool isPaused() const { return paused_; }
    QString roomCode() const { return code_; }   // 6 characters, new for every room
    int port() const;                             // 0 while closed
    // http://<the computer's LAN IPv4 address, loopback when there is none>:<port>/?code=<code>
    QString address() const;
    // The same without the code: a phone that opens it is asked for the code.
    QString plainAddress() const;

    int round() const { return round_; }         // 1 to the last round; 0 in the lobby
    int tenths() const { return tenths_; }       // tenths since the question opened
    int tenthsLeft() const { return std::max(0, TimeOutTenths - tenths_); } // the class's time
    int tenthsLeftFor(const RoomPlayer& player) const; // the player's own time
    int pointsToWin() const;                     // tenths of a point a right answer wins now
    const ClassQuestion& currentRound() const;   // the round's question and layout
    const std::vector<ClassQuestion>& rounds() const { return rounds_; }
    int answeredCount() const;
    int playingCount() const;                    // the players who play this round
    const RoundVerdict& lastVerdict() const { return verdict_; }

    // The players in the order they joined (removed ones are gone).
    std::vector<RoomPlayer> players() const;
    // Every player by points, best first; equal points share a place.
    std::vector<RankEntry> ranking() const;

    // The clock the room's time is read from (a monotonic one unless set); before open() only.
    void setClock(std::shared_ptr<RoomClock> clock);

signals:
    void playersChanged();                  // joined, removed, connected or gone, points changed
    void roundStarted(int round, const ClassQuestion& question);
    void ticked(int tenths);                // the room's clock, while a question is open
    void answeredCountChanged(int answered, int of);
    void roundEnded(const RoundVerdict& verdict);
    void gameEnded(const std::vector<RankEntry>& ranking);
    void pausedChanged(bool paused);
    void returnsChanged(); // a pupil asks to come back, or no longer does
    void closed();

private:
    void showRoundPicture();
    void hideRoundPicture();
    void sendPicture(int connection);
    // classroom.cpp: the host's side and the clock
    bool listen(int port, int tries);
    void openRound();
    void endRound();
    RoundVerdict verdictOf() const;
    void endGame();
    void checkRoundComplete();
    bool everyoneDone() const;
    int windowOf(const RoomPlayer& player) const;
    void sendClocks();
    void takeBackRound();
    int tenthAt(qint64 ms) const;
    qint64 ranMsAt(qint64 ms) const;
    void advanceTo(qint64 ms);
    void takeMessages();
    void sendToAll(const QByteArray& json);
    void sendVerdicts();
    std::vector<RankEntry> topFive() const;
    bool plays(const RoomPlayer& player) const;
    // classroomphones.cpp: the phones' side, typed messages only
    void received(int connection, const PhoneMessage& message, qint64 arrivedMs, int roundTripMs);
    QString notNow(const RoomPlayer& player, int round) const;
    QString joinRefusal(int connection, const PhoneMessage& message) const;
    void join(int connection, const PhoneMessage& message);
    void rejoin(int connection, const PhoneMessage& message);
    void answer(RoomPlayer& player, int connection, int slot, qint64 arrivedMs);
    void noteShown(RoomPlayer& player, int round, qint64 arrivedMs);
    int countedTenthAt(const RoomPlayer& player, qint64 arrivedMs) const;
    void useJoker(RoomPlayer& player, int connection, int side);
    void guess(RoomPlayer& player, int connection, const QString& text, int tenth);
    void sendState(int connection, const RoomPlayer& player);
    void phoneGone(int connection);
    bool askToReturn(int connection, int seat);
    void dropReturns(int connection, int seat, const QByteArray& told);
    // classroomteams.cpp
    void hello(int connection, const PhoneMessage& message);
    QString teamRefusal(int connection, const PhoneMessage& message) const;
    int smallestTeam() const;
    void sendTeam(int connection, const RoomPlayer& player);
    void sendTeamStandings(bool final);

    Random& random_;
    Phase phase_ = Phase::Closed;
    bool paused_ = false;
    bool picturesOnPhones_ = false;
    QByteArray picturePath_; // where the phones fetch the running round's picture; empty for none
    QString code_;
    int round_ = 0;
    int tenths_ = 0;
    ClassRules::Scoring scoring_ = ClassRules::Scoring::FastAndRight;
    bool endedEarly_ = false;
    qint64 roundOpenedMs_ = 0; // the room's clock when the question opened
    qint64 pausedMs_ = 0;      // of the round's pauses that are over
    qint64 pausedAtMs_ = 0;    // when the pause now on began
    std::shared_ptr<RoomClock> clock_;
    std::vector<ClassQuestion> rounds_;
    RoundVerdict verdict_;
    struct Return {
        int connection = -1;
        int seat = 0;
    };
    std::vector<Return> returns_; // one a connection and one a seat, in the order they came
    std::vector<RoomTeam> teams_;
    std::vector<int> choosing_; // connections on the join screen that asked for the teams
    std::unique_ptr<Roster> roster_;
    std::unique_ptr<RoomServer> server_;
};
