// A seat in the class room is its player's for the whole game, whatever the phone does: a table
// of the room's moments against the ways a phone comes back (a reload, a second tab with the same
// seat, another device the host lets back in) and a phone dropping as the last one to answer,
// all with real WebSocket clients against the real room.
#include "roomfixture.h"
#include <functional>

namespace {

enum class Moment { Lobby, Asking, Paused, Verdict, Over };
enum class Way { Reload, SecondTab, NewTabWithStoredToken, OtherDevice, DropAsLastToAnswer };

const char* nameOf(Moment m)
{
    static const char* names[] = {"Lobby", "Asking", "Paused", "Verdict", "Over"};
    return names[int(m)];
}
const char* nameOf(Way w)
{
    static const char* names[] = {"Reload", "SecondTab", "NewTabWithStoredToken", "OtherDevice", "DropAsLastToAnswer"};
    return names[int(w)];
}

class SeatTable : public RoomTest, public ::testing::WithParamInterface<std::tuple<Moment, Way>> {
protected:
    void reach(Moment moment, PhoneClient& anna, PhoneClient& ben)
    {
        if (moment == Moment::Lobby)
            return;
        ASSERT_TRUE(room.start());
        tap(anna, "Richtig 1");
        tap(ben, "Falsch 1 b");
        room.next();
        if (moment == Moment::Over) {
            for (int r = 2; r <= 20; ++r) {
                ticks(300);
                room.next();
            }
            ASSERT_EQ(room.phase(), ClassRoom::Phase::Over);
            return;
        }
        tap(ben, "Richtig 2"); // Anna is the last one to answer round 2
        if (moment == Moment::Paused)
            room.pause();
        if (moment == Moment::Verdict)
            tap(anna, "Falsch 2 c");
    }
    // What a phone coming into the seat is shown at this moment.
    static void expectShown(const PhoneClient& phone, Moment moment)
    {
        static const char* types[] = {"lobby", "round", "round", "verdict", "end"};
        ASSERT_FALSE(phone.received.empty());
        const QJsonObject last = phone.received.back();
        EXPECT_EQ(last.value("type").toString(), types[int(moment)]);
        if (moment == Moment::Asking || moment == Moment::Paused) {
            EXPECT_EQ(last.value("round").toInt(), 2);
            EXPECT_EQ(last.value("paused").toBool(), moment == Moment::Paused);
            EXPECT_EQ(last.value("answered").toInt(), -1);
        }
    }
    void rejoin(PhoneClient& phone, const QString& token)
    {
        phone.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", token}});
        phone.token = phone.waitFor("welcome").value("token").toString();
    }
    void dropped(PhoneClient& phone)
    {
        phone.socket.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player("Anna").connected; }, 5000));
    }
};

TEST_P(SeatTable, ThePlayerKeepsTheSeatAndItsPointsAndNobodyElseTakesIt)
{
    const auto [moment, way] = GetParam();
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    reach(moment, anna, ben);
    ASSERT_FALSE(HasFatalFailure());
    const RoomPlayer before = player("Anna");
    const ClassRoom::Phase phase = room.phase();
    const bool wasPaused = room.isPaused();
    PhoneClient back(room.port());
    PhoneClient first(room.port()); // the first tab again, after the new one
    ASSERT_TRUE(back.openedInTime() && first.openedInTime());
    PhoneClient* seated = &back; // the socket that holds the seat in the end

    switch (way) {
    case Way::Reload:
        dropped(anna);
        rejoin(back, anna.token);
        EXPECT_EQ(back.token, anna.token);
        break;
    case Way::SecondTab: {
        rejoin(back, anna.token);
        // The tab the seat left is told once and closed; it does not take the seat back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !anna.connected(); }, 5000));
        QTest::qWait(200);
        int told = 0;
        for (const QJsonObject& m : anna.received)
            told += m.value("type").toString() == "moved";
        EXPECT_EQ(told, 1);
        EXPECT_EQ(anna.waitFor("moved").value("reason").toString(), "Du spielst jetzt auf einem anderen Gerät.");
        break;
    }
    case Way::NewTabWithStoredToken: {
        // A new tab finds the token the browser keeps and takes the seat; the pupil then reloads
        // the first tab, which takes it back: one move for each of the pupil's own, no more.
        rejoin(back, anna.token);
        EXPECT_EQ(back.token, anna.token);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !anna.connected(); }, 5000));
        rejoin(first, anna.token);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !back.connected(); }, 5000));
        QTest::qWait(200);
        int told = 0;
        for (const PhoneClient* p : {&anna, &back, &first})
            for (const QJsonObject& m : p->received)
                told += m.value("type").toString() == "moved";
        EXPECT_EQ(told, 2);
        seated = &first;
        break;
    }
    case Way::OtherDevice: {
        dropped(anna);
        back.join(room.roomCode(), "anna");
        EXPECT_FALSE(back.waitFor("asked").isEmpty());
        EXPECT_EQ(room.returningName(), "Anna");
        for (const QJsonObject& m : back.received)
            EXPECT_NE(m.value("type").toString(), "welcome") << "seated by the name alone";
        room.letBackIn();
        back.token = back.waitFor("welcome").value("token").toString();
        EXPECT_FALSE(back.token.isEmpty());
        EXPECT_NE(back.token, anna.token);
        EXPECT_EQ(room.returningName(), "");
        // The former device's token takes the seat no more.
        PhoneClient old(room.port());
        old.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", anna.token}});
        EXPECT_EQ(old.waitFor("refused").value("reason").toString(), "Dein Platz ist nicht mehr frei.");
        break;
    }
    case Way::DropAsLastToAnswer:
        dropped(anna);
        QTest::qWait(100);
        EXPECT_EQ(room.phase(), phase) << "the round ended without the phone that dropped";
        EXPECT_EQ(room.isPaused(), wasPaused);
        rejoin(back, anna.token);
        break;
    }

    ASSERT_FALSE(seated->token.isEmpty());
    QTest::qWait(50);
    expectShown(*seated, moment);
    const RoomPlayer after = player("Anna");
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.points, before.points);
    EXPECT_TRUE(after.connected);
    EXPECT_EQ(room.players().size(), 2u);
    EXPECT_EQ(room.phase(), phase);
    if (moment == Moment::Asking) {
        // The seat's answer counts, and the round ends with it: both have answered.
        EXPECT_EQ(room.answeredCount(), 1);
        tap(*seated, "Richtig 2");
        EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict);
        EXPECT_EQ(player("Anna").points, before.points + 600); // 60 points at tenth 0
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatTable,
                         ::testing::Combine(::testing::Values(Moment::Lobby, Moment::Asking, Moment::Paused,
                                                              Moment::Verdict, Moment::Over),
                                            ::testing::Values(Way::Reload, Way::SecondTab, Way::NewTabWithStoredToken,
                                                              Way::OtherDevice, Way::DropAsLastToAnswer)),
                         [](const auto& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + nameOf(std::get<1>(info.param));
                         });

} // namespace

namespace {

// A tap at the wrong moment is refused with its reason in German, marked as the round's, and
// changes nothing; the phone can tap again when the round goes on.
TEST_F(RoomTest, TapsAtTheWrongMomentAreRefusedInGermanAndChangeNothing)
{
    struct Row {
        const char* what;
        std::function<void(PhoneClient&, const QJsonObject&)> before; // brings the moment
        std::function<void(PhoneClient&, const QJsonObject&)> tap;
        const char* told;
    };
    const auto answer = [](const char* text) {
        return [text](PhoneClient& p, const QJsonObject& r) { p.answer(1, p.slotOf(r, text)); };
    };
    const auto joker = [](int side) { return [side](PhoneClient& p, const QJsonObject&) { p.joker(1, side); }; };
    const auto nothing = [](PhoneClient&, const QJsonObject&) {};
    const Row rows[] = {
        {"an answer after the pause began", [this](PhoneClient&, const QJsonObject&) { room.pause(); },
         answer("Richtig 1"), "Pause: Das kam nicht mehr an. Wenn es weitergeht, tippe noch einmal."},
        {"a joker after the pause began", [this](PhoneClient&, const QJsonObject&) { room.pause(); }, joker(0),
         "Pause: Das kam nicht mehr an. Wenn es weitergeht, tippe noch einmal."},
        {"a second answer", answer("Falsch 1 b"), answer("Richtig 1"), "Du hast in dieser Runde schon geantwortet."},
        {"a joker after the answer", answer("Falsch 1 b"), joker(0), "Nach der Antwort geht kein Joker mehr."},
        {"a second joker in the round", joker(0), joker(1), "In einer Runde geht nur ein Joker."},
        {"an answer of a round gone by", [this](PhoneClient&, const QJsonObject&) { ticks(300); },
         answer("Richtig 1"), "Diese Runde ist schon vorbei."},
        {"a joker of a round gone by", [this](PhoneClient&, const QJsonObject&) { ticks(300); }, joker(0),
         "Diese Runde ist schon vorbei."},
        {"a tap in time", nothing, answer("Richtig 1"), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        room.close();
        phones.clear();
        ASSERT_TRUE(room.open(fixedRounds()));
        PhoneClient& anna = phone("Anna");
        phone("Ben");
        ASSERT_TRUE(room.start());
        const QJsonObject round = anna.waitForRound(1);
        row.before(anna, round);
        QTest::qWait(50);
        const RoomPlayer was = player("Anna");
        const std::size_t count = anna.received.size();
        row.tap(anna, round);
        if (*row.told == '\0') {
            EXPECT_FALSE(anna.waitFor("taken", count).isEmpty());
            continue;
        }
        const QJsonObject refused = anna.waitFor("refused", count);
        EXPECT_EQ(refused.value("reason").toString(), QString::fromUtf8(row.told));
        EXPECT_EQ(refused.value("about").toString(), "round");
        const RoomPlayer now = player("Anna");
        EXPECT_EQ(now.points, was.points);
        EXPECT_EQ(now.jokerSpent, was.jokerSpent);
        EXPECT_EQ(now.rounds[0].chosen, was.rounds[0].chosen);
    }
}

// After the pause every phone is told the round goes on, and the answer refused in the pause
// is taken when tapped again.
TEST_F(RoomTest, PhonesAreToldThePauseIsOverAndCanAnswerAgain)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ticks(4);
    room.pause();
    const QJsonObject round = anna.waitForRound(1);
    anna.answer(1, anna.slotOf(round, "Richtig 1"));
    EXPECT_FALSE(anna.waitFor("refused").isEmpty());
    const std::size_t annaBefore = anna.received.size();
    const std::size_t benBefore = ben.received.size();
    room.resume();
    for (PhoneClient* p : {&anna, &ben}) {
        const QJsonObject told = p->waitFor("paused", p == &anna ? annaBefore : benBefore);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_FALSE(told.value("paused").toBool());
        EXPECT_EQ(told.value("left").toInt(), 296);
    }
    tap(anna, "Richtig 1");
    EXPECT_EQ(player("Anna").points, 596);
}

// The rule: a round ends early only when every player who plays it has answered. A phone gone
// without an answer is waited for until the clock runs out; back in time, its answer counts.
TEST_F(RoomTest, TheRoundWaitsForThePhoneThatDroppedAsTheLastToAnswer)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    tap(ben, "Richtig 1");
    anna.socket.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player("Anna").connected; }, 5000));
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    EXPECT_EQ(room.playingCount(), 2);
    ticks(299);
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    ticks(1);
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    EXPECT_EQ(room.lastVerdict().answered, 1);
    EXPECT_EQ(room.lastVerdict().of, 2);
    room.next();
    // Round 2: Anna is back after a reload and answers last; the round ends with her answer.
    tap(ben, "Falsch 2 b");
    PhoneClient back(room.port());
    back.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", anna.token}});
    back.token = back.waitFor("welcome").value("token").toString();
    ticks(7);
    tap(back, "Richtig 2");
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    EXPECT_EQ(player("Anna").points, 593); // round 2: 60 points less 7 tenths' decay
}

// A socket speaks for one seat: rejoining another seat leaves the first one not connected, and
// the first seat's token on that socket is no longer heard.
TEST_F(RoomTest, ASocketThatTakesAnotherSeatLeavesNoGhostBehind)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    const QString annasToken = anna.token;
    ben.socket.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player("Ben").connected; }, 5000));
    anna.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", ben.token}});
    ASSERT_FALSE(anna.waitFor("welcome", 2).isEmpty());
    EXPECT_TRUE(player("Ben").connected);
    EXPECT_FALSE(player("Anna").connected);
    ASSERT_TRUE(room.start());
    const QJsonObject round = anna.waitForRound(1);
    const std::size_t count = anna.received.size();
    anna.send({{"type", "answer"}, {"token", annasToken}, {"round", 1}, {"slot", anna.slotOf(round, "Richtig 1")}});
    EXPECT_EQ(anna.waitFor("refused", count).value("reason").toString(), "Dein Platz ist nicht mehr frei.");
    EXPECT_EQ(room.answeredCount(), 0);
}

// A connection joins once: a second name on it is refused, so it never holds two seats; at the
// end nobody new joins.
TEST_F(RoomTest, AConnectionHoldsOneSeatAndNobodyNewJoinsAtTheEnd)
{
    PhoneClient& anna = phone("Anna");
    const std::size_t count = anna.received.size();
    anna.join(room.roomCode(), "Zoe");
    EXPECT_EQ(anna.waitFor("refused", count).value("reason").toString(), "Du bist schon im Raum.");
    EXPECT_EQ(room.players().size(), 1u);
    ASSERT_TRUE(room.start());
    for (int r = 1; r <= 20; ++r) {
        ticks(300);
        room.next();
    }
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Over);
    PhoneClient late(room.port());
    late.join(room.roomCode(), "Zoe");
    EXPECT_EQ(late.waitFor("refused").value("reason").toString(), "Das Spiel ist schon zu Ende.");
    EXPECT_EQ(room.players().size(), 1u);
}

// A pupil on another device is let in only by the host; while the seat's phone is here, or after
// the host said no, the name is refused; a question whose phone went is forgotten.
TEST_F(RoomTest, AnotherDeviceComesBackOnlyWhenTheHostLetsItIn)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient other(room.port());
    other.join(room.roomCode(), "ANNA");
    EXPECT_EQ(other.waitFor("refused").value("reason").toString(),
              "Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen.");
    EXPECT_EQ(room.returningName(), "");
    anna.socket.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player("Anna").connected; }, 5000));
    other.join(room.roomCode(), "Anna");
    EXPECT_EQ(other.waitFor("asked").value("text").toString(),
              "Anna, gleich lässt dich die Lehrkraft wieder auf deinen Platz.");
    PhoneClient third(room.port());
    third.join(room.roomCode(), "Anna"); // one question a seat
    EXPECT_EQ(third.waitFor("refused").value("reason").toString(),
              "Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen.");
    room.keepWaitingOut();
    EXPECT_EQ(other.waitFor("refused", 2).value("reason").toString(), "Die Lehrkraft hat dich nicht hereingelassen.");
    EXPECT_EQ(room.returningName(), "");
    third.join(room.roomCode(), "Anna");
    ASSERT_FALSE(third.waitFor("asked").isEmpty());
    EXPECT_EQ(room.returningName(), "Anna");
    third.socket.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return room.returningName().isEmpty(); }, 5000));
    room.letBackIn(); // nobody waits: nothing happens
    EXPECT_FALSE(player("Anna").connected);
    EXPECT_EQ(room.players().size(), 1u);
}

// "Entfernen" removes a player in the lobby and during the rounds; kept out, the name stays out,
// else it may join again as a new player.
TEST_F(RoomTest, RemovingAPlayerKeepsTheNameOutOnlyWhenAskedTo)
{
    struct Row {
        ClassRoom::Removal how;
        bool inVerdict;
        const char* told; // to the name typed again; empty: seated anew
    };
    const Row rows[] = {
        {ClassRoom::Removal::Remove, false, ""},
        {ClassRoom::Removal::KeepOut, false, "Mit diesem Namen geht es nicht mehr."},
        {ClassRoom::Removal::Remove, true, ""},
        {ClassRoom::Removal::KeepOut, true, "Mit diesem Namen geht es nicht mehr."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.inVerdict ? "verdict, " : "lobby, ") + (*row.told ? "kept out" : "removed"));
        room.close();
        phones.clear();
        ASSERT_TRUE(room.open(fixedRounds()));
        PhoneClient& anna = phone("Anna");
        PhoneClient& ben = phone("Ben");
        if (row.inVerdict) {
            ASSERT_TRUE(room.start());
            tap(anna, "Richtig 1");
            tap(ben, "Richtig 1");
            ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
        }
        room.removePlayer(player("Anna").id, row.how);
        EXPECT_EQ(anna.waitFor("removed").value("reason").toString(), "Du bist nicht mehr im Raum.");
        EXPECT_EQ(room.players().size(), 1u);
        PhoneClient again(room.port());
        again.join(room.roomCode(), "anna");
        if (*row.told) {
            EXPECT_EQ(again.waitFor("refused").value("reason").toString(), QString::fromUtf8(row.told));
            continue;
        }
        ASSERT_FALSE(again.waitFor("welcome").isEmpty());
        EXPECT_EQ(player("anna").points, 0);
        if (row.inVerdict) {
            room.next(); // the new seat plays from the next round, with nothing of the old one
            EXPECT_EQ(room.playingCount(), 2);
        }
    }
}

} // namespace
