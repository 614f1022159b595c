// The room written down after every round and opened again after the game's computer went down:
// the same code and port, every seat with its points, taken back by the phone's token alone,
// and the round that was open played again. A record that was edited or damaged is refused whole.
#include "roomfixture.h"
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

namespace {

// Bytes that hold no JSON object come out as an empty object, not as an error.
QJsonObject asJson(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }
QByteArray asBytes(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

} // namespace

// Gives the tests one shared history: a judged round, then an open one, written down as bytes.
// Most of them close the room and hand those bytes to a second ClassRoom, which must rebuild
// itself from them alone.
class RoomRecordTest : public RoomTest {
protected:
    // Anna right after 1.5 s in round 1 (58,5 points), Ben wrong; round 2 open, Anna right in it.
    QByteArray playIntoRoundTwo()
    {
        // Anna joins before Ben, and the tests below rely on that order: index 0 is Anna's seat,
        // index 1 is Ben's.
        PhoneClient& anna = phone("Anna");
        PhoneClient& ben = phone("Ben");
        EXPECT_TRUE(room.start());
        // A tick is a tenth of a second, and points are kept in tenths too: 15 ticks leave 585,
        // shown as 58,5, just as 7 ticks leave 593 in the load test.
        ticks(15);
        tap(anna, "Richtig 1");
        tap(ben, "Falsch 1 c");
        // Both players have answered, so round 1 is judged and the next one can open.
        room.next();
        ticks(5);
        // Ben stays silent, so round 2 is still open when the record is taken, with an answer of
        // Anna's in it.
        tap(anna, "Richtig 2");
        return room.record().write();
    }
    void rejoin(PhoneClient& phone, const QString& code, const QString& token)
    {
        // Sends no name: the seat must be found by the token. The reply is left to the caller,
        // since some tests expect a welcome and others a refusal.
        phone.send({{"type", "rejoin"}, {"code", code}, {"token", token}});
    }
};

TEST_F(RoomRecordTest, ARoomTakenUpAgainHasItsCodeSeatsAndPointsAndPlaysTheOpenRoundAgain)
{
    const QByteArray written = playIntoRoundTwo();
    const QString code = room.roomCode();
    const int port = room.port();
    const QString annasToken = phones[0]->token;
    // The port has to be free again before the second room can listen on it; code, port and token
    // were copied beforehand.
    room.close();

    const std::optional<RoomRecord> record = RoomRecord::read(written);
    ASSERT_TRUE(record);
    // One round is judged, so the next to play is 2, although it had already been opened once.
    EXPECT_EQ(record->nextRound(), 2);
    // A generator of its own, so the equal room code below has to come from the record.
    Random other(7);
    ClassRoom again(other);
    again.setClock(RoomClock::stepped());
    ASSERT_TRUE(again.reopen(*record, port));
    EXPECT_EQ(again.roomCode(), code);
    EXPECT_EQ(again.port(), port);
    // The room resumes at the verdict of round 1, the last one judged, and waits there until
    // next() opens round 2.
    EXPECT_EQ(again.phase(), ClassRoom::Phase::Verdict);
    EXPECT_EQ(again.round(), 1);
    ASSERT_EQ(again.players().size(), 2u);
    // Seats return without their phones; each stays unconnected until its phone rejoins.
    for (const RoomPlayer& p : again.players())
        EXPECT_FALSE(p.connected) << p.name.toStdString();
    // Round 2's answer is not kept: Anna has round 1's points only, and round 2 is open for her again.
    EXPECT_EQ(again.players()[0].points, 585);
    EXPECT_EQ(again.players()[1].points, 0);

    PhoneClient back(port);
    ASSERT_TRUE(back.openedInTime());
    rejoin(back, code, annasToken);
    EXPECT_EQ(back.waitFor("welcome").value("name").toString(), "Anna");
    EXPECT_TRUE(again.players()[0].connected);
    again.next();
    const QJsonObject round = back.waitForRound(2);
    ASSERT_FALSE(round.isEmpty());
    back.token = annasToken;
    back.answer(2, back.slotOf(round, "Richtig 2"));
    // Anna had already answered round 2 before the room closed; that her answer is taken now shows
    // that the earlier one no longer counts.
    EXPECT_FALSE(back.waitFor("taken").isEmpty());
}

// Cleo joins while round 2 is open, to play from round 3; written down then, she plays the
// round played again.
TEST_F(RoomRecordTest, APlayerWhoJoinedInTheOpenRoundPlaysItWhenItIsPlayedAgain)
{
    // Called only to bring the room into round 2; the record that matters is written further down,
    // after Cleo has joined.
    const QByteArray before = playIntoRoundTwo();
    (void)before;
    phone("Cleo");
    ASSERT_EQ(player("Cleo").firstRound, 3);
    QString why;
    const std::optional<RoomRecord> record = RoomRecord::read(room.record().write(), &why);
    ASSERT_TRUE(record) << why.toStdString();
    ASSERT_EQ(record->seats.size(), 3u);
    // Her first round moves from 3 to 2, because round 2 starts afresh for everyone and she is
    // there from its beginning.
    EXPECT_EQ(record->seats[2].player.firstRound, 2);
}

// The record lies outside the running game, so reading it must not hand over a token that could
// take a seat.
TEST_F(RoomRecordTest, ARecordKeepsTheTokensHashNeverTheToken)
{
    const QByteArray written = playIntoRoundTwo();
    for (const auto& phone : phones) {
        // The hash is taken over the token's text and stored as 64 hex digits; a rejoining phone
        // sends the token itself.
        const QByteArray hash = QCryptographicHash::hash(phone->token.toUtf8(), QCryptographicHash::Sha256).toHex();
        // Searches the whole record, so a token that slipped into another field would be found
        // too.
        EXPECT_FALSE(written.contains(phone->token.toUtf8()));
        EXPECT_TRUE(written.contains(hash));
    }
}

TEST_F(RoomRecordTest, ATokenThatIsNotTheSeatsTakesNoSeatInTheRoomTakenUpAgain)
{
    const QByteArray written = playIntoRoundTwo();
    const QString code = room.roomCode();
    const int port = room.port();
    room.close();
    Random other(7);
    ClassRoom again(other);
    ASSERT_TRUE(again.reopen(*RoomRecord::read(written), port));
    PhoneClient stranger(port);
    // The room code is right, so only the token can be the ground for the refusal.
    rejoin(stranger, code, QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(stranger.waitFor("refused").value("reason").toString(), "Dein Platz ist nicht mehr frei.");
    for (const RoomPlayer& p : again.players())
        EXPECT_FALSE(p.connected);
}

TEST_F(RoomRecordTest, APortTakenMeanwhileLeavesTheRoomClosed)
{
    const QByteArray written = playIntoRoundTwo();
    const int port = room.port();
    room.close();
    QTcpServer squatter;
    // Holds the port on all addresses, so the reopened room cannot listen there.
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, quint16(port)));
    Random other(7);
    ClassRoom again(other);
    EXPECT_FALSE(again.reopen(*RoomRecord::read(written), port));
    EXPECT_FALSE(again.isOpen());
    // A failed reopening must leave nothing half done: no open room and no seats taken over from
    // the record.
    EXPECT_TRUE(again.players().empty());
}

TEST_F(RoomRecordTest, ARecordTakenBeforeTheFirstVerdictReopensTheLobbyWithItsSeats)
{
    phone("Anna");
    ASSERT_TRUE(room.start());
    // Round 1 is running but not judged, so there is no verdict to resume at, and the record leads
    // back to the lobby.
    const QByteArray written = room.record().write();
    const int port = room.port();
    room.close();
    Random other(7);
    ClassRoom again(other);
    ASSERT_TRUE(again.reopen(*RoomRecord::read(written), port));
    EXPECT_EQ(again.phase(), ClassRoom::Phase::Lobby);
    ASSERT_EQ(again.players().size(), 1u);
    EXPECT_EQ(again.players()[0].name, "Anna");
}

TEST_F(RoomRecordTest, TheLobbysChoicesComeBackWithTheRoom)
{
    phone("Anna");
    PhoneClient& ben = phone("Ben");
    (void)ben;
    // Both choices are made before start(), while the room is still in its lobby.
    ASSERT_TRUE(room.setScoring(ClassRules::Scoring::RightCounts));
    ASSERT_TRUE(room.setOwnTime(player("Ben").id, 15));
    ASSERT_TRUE(room.start());
    const QByteArray written = room.record().write();
    const int port = room.port();
    room.close();
    Random other(7);
    ClassRoom again(other);
    ASSERT_TRUE(again.reopen(*RoomRecord::read(written), port));
    EXPECT_EQ(again.scoring(), ClassRules::Scoring::RightCounts);
    ASSERT_EQ(again.players().size(), 2u);
    // Own time is a factor in tenths: 10 is the normal time, which Anna keeps untouched, and 15
    // gives Ben one and a half times as long.
    EXPECT_EQ(again.players()[0].ownTime, 10);
    EXPECT_EQ(again.players()[1].ownTime, 15);
}

// Every damage refused whole, with its reason; the record as written is taken.
TEST_F(RoomRecordTest, AnEditedOrDamagedRecordIsRefusedWholeWithItsReason)
{
    const QJsonObject good = asJson(playIntoRoundTwo());
    // Passing the record through asJson and asBytes unedited must leave it readable; otherwise the
    // refusals below could come from the conversion and not from the edits.
    ASSERT_TRUE(RoomRecord::read(asBytes(good)));
    using Edit = std::function<void(QJsonObject&)>;
    // Builds an edit for one player. Qt's JSON values are copies, so the changed player goes back
    // into the array and the array back into the object, or the edit would be lost. Index and edit
    // are captured by value because the result is run later, from the table.
    const auto player = [](int i, const Edit& edit) {
        return [i, edit](QJsonObject& o) {
            QJsonArray players = o["players"].toArray();
            QJsonObject p = players[i].toObject();
            edit(p);
            players[i] = p;
            o["players"] = players;
        };
    };
    // Changes one field of a player's answer in round 1. Field 1 is the chosen answer, 0 to 3 for
    // A to D, so 4 is "answer E"; field 3 holds the points.
    const auto answerOf = [&](int i, int index, const QJsonValue& value) {
        return player(i, [index, value](QJsonObject& p) {
            QJsonArray rounds = p["rounds"].toArray();
            QJsonArray r = rounds[0].toArray();
            r[index] = value;
            rounds[0] = r;
            p["rounds"] = rounds;
        });
    };
    // The reader checks that the parts agree, not only their ranges. Ben's 5000 points are refused
    // because his rounds do not add up to them, and 585 points in round 1 because his answer there
    // was wrong. "ANNA" collides with Anna under the same comparison that the join uses, and
    // "8620" fails for being text where a number is required.
    const std::vector<std::tuple<const char*, Edit, QString>> cases = {
        {"another kind", [](QJsonObject& o) { o["kind"] = "kolibrix-spiel"; }, "Das ist kein Klassenraum dieses Spiels."},
        {"a newer format", [](QJsonObject& o) { o["format"] = 2; }, "Das ist kein Klassenraum dieses Spiels."},
        {"a code with O", [](QJsonObject& o) { o["code"] = "OOOOOO"; }, "Der Raumcode ist ungültig."},
        {"the port a word", [](QJsonObject& o) { o["port"] = "8620"; }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"the port 80", [](QJsonObject& o) { o["port"] = 80; }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"a round judged beyond the last", [](QJsonObject& o) { o["roundsJudged"] = 21; }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"round 1.5", [](QJsonObject& o) { o["roundsJudged"] = 1.5; }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"no rounds", [](QJsonObject& o) { o["rounds"] = QJsonArray(); }, "Die Zahl der Runden ist ungültig."},
        {"no players", [](QJsonObject& o) { o["players"] = QJsonArray(); }, "Die Zahl der Mitspieler ist ungültig."},
        {"points added", player(1, [](QJsonObject& p) { p["points"] = 5000; }),
         "Die Punkte oder Joker eines Mitspielers passen nicht zu seinen Runden."},
        {"a joker more", player(0, [](QJsonObject& p) { p["jokers"] = QJsonArray{true, false}; }),
         "Die Punkte oder Joker eines Mitspielers passen nicht zu seinen Runden."},
        {"points for a wrong answer", answerOf(1, 3, 585), "Eine Antwort passt nicht zu ihrer Runde."},
        {"answer E", answerOf(0, 1, 4), "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"a round cut short", player(0, [](QJsonObject& p) { p["rounds"] = QJsonArray{QJsonArray{true, 0}}; }),
         "Eine Antwort ist unvollständig."},
        {"Ben named Anna", player(1, [](QJsonObject& p) { p["name"] = "ANNA"; }),
         "Zwei Plätze teilen sich einen Namen, Schlüssel oder eine Nummer."},
        {"Ben on Anna's seat", player(1, [](QJsonObject& p) { p["id"] = 1; }),
         "Zwei Plätze teilen sich einen Namen, Schlüssel oder eine Nummer."},
        {"a seat beyond the last", [](QJsonObject& o) { o["lastSeat"] = 1; },
         "Zwei Plätze teilen sich einen Namen, Schlüssel oder eine Nummer."},
        {"a name turned around", player(1, [](QJsonObject& p) { p["name"] = QString::fromUtf8("Ben\u202E"); }),
         "Ein Name ist kein Name, den der Raum nimmt."},
        {"a short key", player(0, [](QJsonObject& p) { p["token"] = "abcd"; }), "Ein Platz hat keinen gültigen Schlüssel."},
        {"a key that is no hex", player(0, [](QJsonObject& p) { p["token"] = QString(64, 'x'); }),
         "Ein Platz hat keinen gültigen Schlüssel."},
        {"a question of 601 letters", [](QJsonObject& o) {
             // Rounds belong to the room and not to a player, so these edits copy and write back
             // the array themselves.
             QJsonArray rounds = o["rounds"].toArray();
             QJsonObject q = rounds[3].toObject();
             q["text"] = QString(601, 'a');
             rounds[3] = q;
             o["rounds"] = rounds;
         }, "Ein Text fehlt oder ist zu lang."},
        {"band 21", [](QJsonObject& o) {
             QJsonArray rounds = o["rounds"].toArray();
             QJsonObject q = rounds[2].toObject();
             q["band"] = 21;
             rounds[2] = q;
             o["rounds"] = rounds;
         }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"scoring 3", [](QJsonObject& o) { o["scoring"] = 3; }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"a time of 1.2 times", player(1, [](QJsonObject& p) { p["ownTime"] = 12; }),
         "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
        {"a joker without its side", answerOf(0, 6, 1), "Eine Antwort passt nicht zu ihrer Runde."},
        {"layout 25", [](QJsonObject& o) {
             QJsonArray rounds = o["rounds"].toArray();
             QJsonObject q = rounds[0].toObject();
             q["layout"] = 25;
             rounds[0] = q;
             o["rounds"] = rounds;
         }, "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."},
    };
    for (const auto& [what, edit, reason] : cases) {
        // Each case starts from a copy of the good record, so edits never add up.
        QJsonObject edited = good;
        edit(edited);
        QString why;
        EXPECT_FALSE(RoomRecord::read(asBytes(edited), &why)) << what;
        // Comparing the words shows that the intended rule refused the record and not another one
        // that happened to fail first.
        EXPECT_EQ(why, reason) << what;
    }
    // These never become a JSON object: one breaks off, one is an array, one has no bytes. The
    // last is nothing but blanks, which is no JSON either, so its own reason shows that the size
    // is checked before the parsing.
    const std::vector<std::pair<QByteArray, QString>> unreadable = {
        {"{\"kind\":", "Der Klassenraum ist beschädigt."},
        {"[1,2]", "Der Klassenraum ist beschädigt."},
        {"", "Der Klassenraum ist beschädigt."},
        {QByteArray(RoomRecord::MaxBytes + 1, ' '), "Der Klassenraum ist zu groß."},
    };
    for (const auto& [bytes, reason] : unreadable) {
        QString why;
        // Only the first 20 bytes go into the message, since one of the inputs is larger than
        // MaxBytes.
        EXPECT_FALSE(RoomRecord::read(bytes, &why)) << bytes.left(20).constData();
        EXPECT_EQ(why, reason) << bytes.left(20).constData();
    }
}
