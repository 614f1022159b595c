// The class game's rules, played by real WebSocket clients against the real server.
#include "roomfixture.h"
#include <QSignalSpy>

// Plays class games through connected phones and compares what the room holds with what each phone
// was told. A test seats its phones, starts the room, moves the clock with ticks(), taps answers
// and calls next() once a round has its verdict. Points are held in tenths and sent as text with a
// decimal comma, so 588 goes out as "58,8". A right answer in the first five rounds starts at 600
// and loses 1 for each tick gone by.
TEST_F(RoomTest, RightAnswerWinsTheRoundsPointsAtItsTenthWrongAndNoneWinNothing)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    // Cem is seated but stays silent, which keeps the round open after the other two have
    // answered.
    phone("Cem");
    QSignalSpy ended(&room, &ClassRoom::roundEnded);
    ASSERT_TRUE(room.start());
    ticks(12);
    tap(anna, "Richtig 1");
    ticks(3);
    tap(ben, "Falsch 1 c");
    EXPECT_EQ(ended.count(), 0); // Cem has not answered yet
    // 12 + 3 + 285 = 300 ticks. With one answer still owing, only the end of the time can close
    // the round.
    ticks(285);                   // 30 seconds in all
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(player("Anna").points, 588); // 60 points less 12 tenths' decay: 58,8
    EXPECT_EQ(player("Ben").points, 0);
    EXPECT_EQ(player("Cem").points, 0);
    const RoundVerdict v = room.lastVerdict();
    // The counts follow the question's own order of answers, right one first, and not the slots on
    // the phones: "Falsch 1 c" is the third answer, so Ben counts at index 2.
    EXPECT_EQ(v.counts, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(v.topFive.front().name, "Anna");
    EXPECT_EQ(v.topFive.front().roundPoints, 588);
    const QJsonObject verdict = anna.waitFor("verdict");
    EXPECT_TRUE(verdict.value("right").toBool());
    EXPECT_EQ(verdict.value("won").toString(), "58,8");
    EXPECT_EQ(verdict.value("rightAnswer").toString(), "Richtig 1");
    EXPECT_EQ(verdict.value("place").toInt(), 1);
    EXPECT_FALSE(ben.waitFor("verdict").value("right").toBool());
}

TEST_F(RoomTest, RoundEndsWhenEveryoneAnsweredAndNobodyIsOutForTwentyRounds)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    QSignalSpy over(&room, &ClassRoom::gameEnded);
    ASSERT_TRUE(room.start());
    for (int r = 1; r <= 20; ++r) {
        ASSERT_EQ(room.round(), r);
        ticks(r); // round r answered at tenth r
        tap(anna, QStringLiteral("Richtig %1").arg(r));
        tap(ben, QStringLiteral("Falsch %1 b").arg(r));
        ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict) << r;
        room.next();
    }
    ASSERT_EQ(over.count(), 1);
    // Sum over the round table of start points less r tenths' decay, and 2 x 250 for the jokers.
    // 5 x 60 + 5 x 100 + 5 x 200 + 4 x 500 + 1000 points = 4800, less the decay of r tenths in
    // round r (1 x 15 + 2 x 40 + 3 x 65 + 5 x 70 + 10 x 20 tenths = 84 points), and 2 x 250 for the
    // jokers: 5216 points.
    EXPECT_EQ(player("Anna").points, 52160);
    EXPECT_EQ(player("Ben").points, 5000);
    // Each phone's end: its place, points, right answers of the rounds it played, and its bonus.
    const QJsonObject annasEnd = anna.waitFor("end"), bensEnd = ben.waitFor("end");
    EXPECT_EQ(annasEnd.value("place").toInt(), 1);
    EXPECT_EQ(annasEnd.value("right").toInt(), 20);
    EXPECT_EQ(annasEnd.value("played").toInt(), 20);
    EXPECT_EQ(annasEnd.value("bonus").toString(), "500");
    EXPECT_EQ(bensEnd.value("points").toString(), "500");
    EXPECT_EQ(bensEnd.value("right").toInt(), 0);
    EXPECT_EQ(bensEnd.value("place").toInt(), 2);
}

// A lesson is as long as its questions: the room ends after its last round, each round plays
// for its question's band of the round table, and the phone hears how many rounds there are.
TEST_F(RoomTest, AGameOfThreeRoundsPlaysEachForItsQuestionsBandAndEndsAfterTheThird)
{
    room.close();
    std::vector<ClassQuestion> rounds = fixedRounds(3);
    rounds[0].band = 20; // 1000 points, 1 point off a tenth
    rounds[1].band = 1;  // 60 points, 0,1 a tenth
    rounds[2].band = 7;  // 100 points, 0,2 a tenth
    ASSERT_TRUE(room.open(rounds));
    PhoneClient& anna = phone("Anna");
    phone("Ben");
    QSignalSpy over(&room, &ClassRoom::gameEnded);
    ASSERT_TRUE(room.start());
    EXPECT_EQ(anna.waitForRound(1).value("of").toInt(), 3);
    EXPECT_EQ(room.pointsToWin(), 10000);
    for (int r = 1; r <= 3; ++r) {
        ticks(3);
        tap(anna, QStringLiteral("Richtig %1").arg(r));
        ticks(297); // Ben never answers: the clock ends the round
        ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict) << r;
        EXPECT_EQ(over.count(), 0) << r;
        room.next();
    }
    ASSERT_EQ(over.count(), 1);
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Over);
    // 997 + 59,7 + 99,4 points, and 2 x 250 for the jokers.
    EXPECT_EQ(player("Anna").points, 16561);
    EXPECT_EQ(player("Anna").rounds.size(), 3u);
    EXPECT_EQ(player("Ben").points, 5000);
    EXPECT_EQ(anna.waitFor("end").value("place").toInt(), 1);
}

TEST_F(RoomTest, ARoomOpensWithOneTo400RoundsAndNoneOrMoreAreRefused)
{
    room.close();
    const std::pair<int, bool> cases[] = {{0, false}, {401, false}, {1, true}, {400, true}};
    for (const auto& [count, opens] : cases) {
        EXPECT_EQ(room.open(fixedRounds(count)), opens) << count;
        EXPECT_EQ(room.isOpen(), opens) << count;
        if (opens)
            EXPECT_EQ(room.rounds().size(), std::size_t(count));
        room.close();
    }
    ASSERT_TRUE(room.open(fixedRounds(400)));
    PhoneClient& anna = phone("Anna");
    ASSERT_TRUE(room.start());
    EXPECT_EQ(anna.waitForRound(1).value("of").toInt(), 400);
    EXPECT_EQ(player("Anna").rounds.size(), 400u);
}

TEST_F(RoomTest, JokerTakesTwoWrongAnswersOnThatPhoneOnceARoundAndEachLeftCountsAtTheEnd)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    const QJsonObject round = anna.waitFor("round");
    anna.joker(1, 0);
    const QJsonArray removed = anna.waitFor("joker").value("removed").toArray();
    ASSERT_EQ(removed.size(), 2);
    for (const QJsonValue& slot : removed)
        EXPECT_NE(round.value("answers").toArray()[slot.toInt()].toString(), "Richtig 1");
    anna.joker(1, 1); // one joker a round
    EXPECT_EQ(anna.waitFor("refused").value("reason").toString(), "In einer Runde geht nur ein Joker.");
    const std::size_t before = anna.received.size();
    anna.answer(1, removed[0].toInt()); // a removed answer cannot be chosen
    EXPECT_FALSE(anna.waitFor("refused", before).isEmpty());
    EXPECT_EQ(room.answeredCount(), 0);
    EXPECT_TRUE(ben.waitForRound(1).value("removed").toArray().isEmpty()); // Ben's phone lost nothing
    for (int r = 1; r <= 20; ++r) {
        tap(anna, QStringLiteral("Richtig %1").arg(r));
        tap(ben, QStringLiteral("Richtig %1").arg(r));
        room.next();
    }
    // The same answers at tenth 0; Anna has one joker left (250 points), Ben both (500).
    EXPECT_EQ(player("Ben").points - player("Anna").points, 2500);
    EXPECT_EQ(player("Anna").jokerBonus, 2500);
}

TEST_F(RoomTest, PauseStopsTheClockAndTakesNoAnswerUntilResumed)
{
    PhoneClient& anna = phone("Anna");
    ASSERT_TRUE(room.start());
    ticks(5);
    room.pause();
    EXPECT_TRUE(anna.waitFor("paused").value("paused").toBool());
    ticks(50);
    EXPECT_EQ(room.tenths(), 5);
    const QJsonObject round = anna.waitFor("round");
    anna.answer(1, anna.slotOf(round, "Richtig 1"));
    EXPECT_EQ(anna.waitFor("refused").value("reason").toString(), "Pause: Das kam nicht mehr an. Wenn es weitergeht, tippe noch einmal.");
    room.resume();
    ticks(2);
    tap(anna, "Richtig 1");
    EXPECT_EQ(player("Anna").points, 593);
}

TEST_F(RoomTest, PhoneThatLostItsConnectionComesBackIntoItsSeatWithItsPoints)
{
    PhoneClient& anna = phone("Anna");
    phone("Ben");
    ASSERT_TRUE(room.start());
    tap(anna, "Richtig 1");
    const int seat = player("Anna").id;
    anna.socket.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player("Anna").connected; }, 5000));
    ticks(300);
    room.next();
    ASSERT_EQ(room.round(), 2);
    PhoneClient again(room.port());
    again.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", anna.token}});
    again.token = again.waitFor("welcome").value("token").toString();
    EXPECT_EQ(again.token, anna.token);
    const QJsonObject round = again.waitFor("round");
    EXPECT_EQ(round.value("question").toString(), "Frage 2");
    tap(again, "Richtig 2");
    EXPECT_EQ(player("Anna").id, seat);
    EXPECT_TRUE(player("Anna").connected);
    EXPECT_EQ(player("Anna").points, 600 + 600); // 60 points in each of the first rounds
    EXPECT_EQ(room.players().size(), 2u);
}

TEST_F(RoomTest, RemovedPlayerIsToldAndTheNameCannotComeBack)
{
    PhoneClient& anna = phone("Anna");
    phone("Ben");
    room.removePlayer(player("Anna").id, ClassRoom::Removal::KeepOut);
    EXPECT_EQ(anna.waitFor("removed").value("reason").toString(), "Du bist nicht mehr im Raum.");
    EXPECT_EQ(room.players().size(), 1u);
    PhoneClient again(room.port());
    again.join(room.roomCode(), "anna");
    EXPECT_EQ(again.waitFor("refused").value("reason").toString(), "Mit diesem Namen geht es nicht mehr.");
    again.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", anna.token}});
    EXPECT_EQ(again.waitFor("refused", 1).value("reason").toString(), "Dein Platz ist nicht mehr frei.");
    EXPECT_EQ(room.players().size(), 1u);
}

// A hall of 300 behind one address (a school's router) is seated whole; the 301st hears so.
TEST_F(RoomTest, FullRoomSaysSoAndATakenNameAsksForAnother)
{
    for (int i = 1; i <= 300; ++i)
        phone(QStringLiteral("Kind %1").arg(i));
    EXPECT_EQ(room.players().size(), 300u);
    PhoneClient late(room.port());
    late.join(room.roomCode(), "Kind 301");
    EXPECT_EQ(late.waitFor("refused").value("reason").toString(), "Der Raum ist voll.");
    room.removePlayer(player("Kind 7").id, ClassRoom::Removal::KeepOut);
    late.join(room.roomCode(), "KIND 1");
    EXPECT_EQ(late.waitFor("refused", 1).value("reason").toString(),
              "Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen.");
    EXPECT_TRUE(late.joinAs(room.roomCode(), "Kind 301"));
}

TEST_F(RoomTest, LateJoinerWaitsAndPlaysFromTheNextRound)
{
    PhoneClient& anna = phone("Anna");
    ASSERT_TRUE(room.start());
    PhoneClient& ben = phone("Ben");
    // The running round's number and category, and when Ben plays.
    const QJsonObject waiting = ben.waitFor("wait");
    EXPECT_EQ(waiting.value("text").toString(), "Du spielst ab der nächsten Runde mit.");
    EXPECT_EQ(waiting.value("round").toInt(), 1);
    EXPECT_EQ(waiting.value("of").toInt(), 20);
    EXPECT_EQ(waiting.value("category").toString(), "Runde 1");
    EXPECT_EQ(room.playingCount(), 1);
    tap(anna, "Richtig 1"); // Ben does not hold up the round
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    room.next();
    tap(ben, "Richtig 2");
    EXPECT_EQ(player("Ben").points, 600);
}
