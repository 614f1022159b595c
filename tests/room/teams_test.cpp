// Teams in the class room, played by real phones on a real port: the join screen's choice,
// checked as any phone's word, the host's moves, and each phone told its team's place.
#include "roomfixture.h"
#include "roomrecord.h"
#include <QJsonDocument>

namespace {

class TeamsTest : public RoomTest {
protected:
    // A phone that joins `team` (1 to n) as a pupil's join screen does: it asks for the teams first.
    PhoneClient& teamPhone(const QString& name, int team)
    {
        // Each phone is held by its own pointer, so the reference returned here stays valid when
        // later phones make the container grow.
        phones.push_back(std::make_unique<PhoneClient>(room.port()));
        PhoneClient& p = *phones.back();
        EXPECT_TRUE(p.openedInTime());
        p.send({{"type", "join"}, {"code", room.roomCode()}, {"name", name}, {"team", team}});
        // Waiting for the welcome means the player is seated when this returns, so a test may look
        // the name up in the room at once.
        p.token = p.waitFor("welcome").value("token").toString();
        EXPECT_FALSE(p.token.isEmpty()) << name.toStdString();
        return p;
    }
    // Gives 0 for a player in a room without teams.
    int teamOf(const QString& name) const { return player(name).team; }
};

TEST_F(TeamsTest, JoinScreenListsTheTeamsAndAJoinWithoutOneIsAskedToChoose)
{
    ASSERT_TRUE(room.setTeams(3, {"Füchse", "", ""}));
    PhoneClient p(room.port());
    ASSERT_TRUE(p.openedInTime());
    // A hello only asks: the room answers with its teams, and nobody is seated by it.
    p.send({{"type", "hello"}, {"code", room.roomCode()}});
    const QJsonArray teams = p.waitFor("teams").value("teams").toArray();
    ASSERT_EQ(teams.size(), 3);
    EXPECT_EQ(teams[0].toObject().value("name").toString(), "Füchse");
    EXPECT_EQ(teams[1].toObject().value("name").toString(), "Team Blau");
    EXPECT_EQ(teams[2].toObject().value("team").toInt(), 3);

    // The phone has already received one "teams" message, the answer to the hello, and that one is
    // not the refusal. Searching from this index on finds the second one, which carries the
    // reason.
    const std::size_t before = p.received.size();
    p.join(room.roomCode(), "Anna");
    EXPECT_EQ(p.waitFor("teams", before).value("reason").toString(), "Wähle dein Team.");
    EXPECT_TRUE(room.players().empty());
    // The refused join leaves the connection usable, so the same phone can answer with a team.
    p.send({{"type", "join"}, {"code", room.roomCode()}, {"name", "Anna"}, {"team", 2}});
    EXPECT_FALSE(p.waitFor("welcome").isEmpty());
    EXPECT_EQ(p.waitFor("yourTeam").value("name").toString(), "Team Blau");
    EXPECT_EQ(teamOf("Anna"), 2);
}

TEST_F(TeamsTest, TeamThatDoesNotExistIsRefusedAndNobodyIsSeated)
{
    struct Row {
        int teams;
        int chosen;
        const char* reason;
    };
    // Three ways to miss: a team beyond the last one, a team where the room has none, and no team
    // where the room has some. No row seats anyone, so the next can set the teams anew.
    for (const Row& r : {Row{2, 3, "Dieses Team gibt es nicht mehr. Wähle dein Team."},
                         Row{0, 1, "In diesem Raum gibt es keine Teams."},
                         Row{6, 0, "Wähle dein Team."}}) {
        ASSERT_TRUE(room.setTeams(r.teams));
        PhoneClient p(room.port());
        ASSERT_TRUE(p.openedInTime());
        QJsonObject join{{"type", "join"}, {"code", room.roomCode()}, {"name", "Anna"}};
        // Choosing nothing is sent by leaving the field out; a "team" of 0 would already be
        // refused by the parser and never reach the check meant here.
        if (r.chosen != 0)
            join.insert("team", r.chosen);
        p.send(join);
        const QJsonObject told = p.waitFor("teams");
        EXPECT_EQ(told.value("reason").toString(), r.reason) << r.teams << " " << r.chosen;
        // The refusal brings the current list along, empty for a room without teams, so the phone
        // can offer the right choice.
        EXPECT_EQ(told.value("teams").toArray().size(), r.teams);
        EXPECT_TRUE(room.players().empty()) << r.teams << " " << r.chosen;
    }
}

TEST_F(TeamsTest, BadTeamFieldsAreRefusedByTheParser)
{
    // In turn: below and above the range 1 to 6, a text for a number, a fraction, an unknown
    // field, a team in a hello, and a hello without a code.
    for (const char* bad : {R"({"v":1,"type":"join","code":"ACE347","name":"Anna","team":0})",
                            R"({"v":1,"type":"join","code":"ACE347","name":"Anna","team":7})",
                            R"({"v":1,"type":"join","code":"ACE347","name":"Anna","team":"2"})",
                            R"({"v":1,"type":"join","code":"ACE347","name":"Anna","team":1.5})",
                            R"({"v":1,"type":"join","code":"ACE347","name":"Anna","team":1,"x":1})",
                            R"({"v":1,"type":"hello","code":"ACE347","team":1})",
                            R"({"v":1,"type":"hello"})"})
        EXPECT_FALSE(PhoneMessage::parse(bad).message) << bad;
    // A hello with a code that is none is taken with no code, and the room answers it nothing.
    const auto otherRoom = PhoneMessage::parse(R"({"v":1,"type":"hello","code":"XYZ"})");
    ASSERT_TRUE(otherRoom.message);
    EXPECT_TRUE(otherRoom.message->code.isEmpty());
    // The parser knows only the fixed range and not the room's teams, so 6 passes here; whether
    // the room has that team is checked when the join is handled.
    const auto good = PhoneMessage::parse(R"({"v":1,"type":"join","code":"ACE347","name":"Anna","team":6})");
    ASSERT_TRUE(good.message);
    EXPECT_EQ(good.message->team, 6);
}

TEST_F(TeamsTest, TeamsChosenAfterPlayersJoinedSpreadThemAndTellEachPhone)
{
    PhoneClient& anna = phone("Anna");
    phone("Ben");
    phone("Cem");
    ASSERT_TRUE(room.setTeams(2));
    // The players are dealt out in the order they joined: 1, 2, then 1 again.
    EXPECT_EQ(teamOf("Anna"), 1);
    EXPECT_EQ(teamOf("Ben"), 2);
    EXPECT_EQ(teamOf("Cem"), 1);
    EXPECT_EQ(anna.waitFor("yourTeam").value("name").toString(), "Team Rot");
    // Renamed, or more of them: each keeps the team; fewer: those of a team gone are spread.
    ASSERT_TRUE(room.moveToTeam(player("Cem").id, 2));
    ASSERT_TRUE(room.setTeams(3, {"Adler", "Bären", "Chamäleons"}));
    EXPECT_EQ(teamOf("Anna"), 1);
    EXPECT_EQ(teamOf("Ben"), 2);
    EXPECT_EQ(teamOf("Cem"), 2);
    // Team 3 is about to go with Anna in it. Team 1 is empty then, while Ben and Cem are in team
    // 2, so she lands in team 1.
    ASSERT_TRUE(room.moveToTeam(player("Anna").id, 3));
    ASSERT_TRUE(room.setTeams(2));
    EXPECT_EQ(teamOf("Anna"), 1);
    EXPECT_EQ(teamOf("Ben"), 2);
    ASSERT_TRUE(room.setTeams(0));
    EXPECT_EQ(teamOf("Anna"), 0);
    EXPECT_TRUE(room.teamRanking().empty());
}

TEST_F(TeamsTest, HostMovesAPlayerInTheLobbyAndBetweenRoundsNeverDuringOne)
{
    ASSERT_TRUE(room.setTeams(2));
    PhoneClient& anna = teamPhone("Anna", 1);
    teamPhone("Ben", 2);
    const int annaId = player("Anna").id;
    // Anna's phone was already told of team 1 when she joined; the index keeps that older message
    // from being taken for the news of the move.
    const std::size_t before = anna.received.size();
    EXPECT_TRUE(room.moveToTeam(annaId, 2));
    EXPECT_EQ(anna.waitFor("yourTeam", before).value("team").toInt(), 2);
    // A refused move returns false: a team the room lacks, 0 for no team, and the team she is in
    // already.
    EXPECT_FALSE(room.moveToTeam(annaId, 3));
    EXPECT_FALSE(room.moveToTeam(annaId, 0));
    EXPECT_FALSE(room.moveToTeam(annaId, 2)); // already there
    ASSERT_TRUE(room.start());
    // From the start on a round is running, and neither a move nor a new set of teams is taken;
    // the verdict opens moves again.
    EXPECT_FALSE(room.moveToTeam(annaId, 1));
    EXPECT_EQ(teamOf("Anna"), 2);
    EXPECT_FALSE(room.setTeams(3));
    room.next(); // nothing while asking
    // Nobody answers, so the round ends only by its time running out.
    ticks(300);
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    EXPECT_TRUE(room.moveToTeam(annaId, 1));
    EXPECT_EQ(teamOf("Anna"), 1);
}

TEST_F(TeamsTest, TeamsWinTheMeanOfTheirMembersAndEachPhoneHearsItsTeamsPlace)
{
    ASSERT_TRUE(room.setTeams(2, {"Adler", "Bären"}));
    PhoneClient& anna = teamPhone("Anna", 1);
    PhoneClient& ben = teamPhone("Ben", 1);
    PhoneClient& cem = teamPhone("Cem", 2);
    ASSERT_TRUE(room.start());
    // Ten ticks cost ten tenths, so a right answer now wins 590 instead of 600.
    ticks(10);
    tap(anna, "Richtig 1"); // 590
    tap(cem, "Richtig 1");  // 590
    tap(ben, "Falsch 1 b"); // 0
    // The round closes as soon as the last of the three has answered, without waiting for the
    // time.
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    const RoundVerdict& v = room.lastVerdict();
    ASSERT_EQ(v.teams.size(), 2u);
    // The list is sorted by place, so index 0 is the leading team and not team 1. Bären has 590 /
    // 1, Adler (590 + 0) / 2 = 295.
    EXPECT_EQ(v.teams[0].name, "Bären");
    EXPECT_EQ(v.teams[0].points, 590);
    EXPECT_EQ(v.teams[1].name, "Adler");
    EXPECT_EQ(v.teams[1].points, 295);
    EXPECT_EQ(v.teams[1].members, 2);
    const QJsonObject annas = anna.waitFor("teamStanding");
    EXPECT_EQ(annas.value("name").toString(), "Adler");
    EXPECT_EQ(annas.value("place").toInt(), 2);
    EXPECT_EQ(annas.value("of").toInt(), 2);
    EXPECT_EQ(annas.value("points").toString(), "29,5");
    EXPECT_FALSE(annas.value("final").toBool());

    // A late joiner, seated on the verdict, plays for Adler from round 2 on; Anna's and Ben's
    // right answers and Dana's wrong one make Adler's mean over three.
    PhoneClient& dana = teamPhone("Dana", 1);
    room.next();
    tap(anna, "Richtig 2"); // 600
    tap(ben, "Richtig 2");  // 600
    tap(dana, "Falsch 2 b");
    tap(cem, "Falsch 2 b");
    EXPECT_EQ(room.teamRanking()[0].name, "Adler");
    // Round 1 keeps its mean over two, since Dana did not play it; round 2 is (600 + 600 + 0) / 3
    // = 400.
    EXPECT_EQ(room.teamRanking()[0].points, 295 + 400);
    EXPECT_EQ(room.teamRanking()[0].roundPoints, 400);
    // Rounds 3 to 20 run out unanswered and bring nobody points, so the sums of round 2 stand
    // until the bonus is added.
    for (int r = 3; r <= 20; ++r) {
        room.next();
        ticks(300);
    }
    room.next();
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Over);
    // Every joker left: Adler's members 2 each (5000), Bären's one member too.
    const std::vector<TeamRankEntry> end = room.teamRanking();
    EXPECT_EQ(end[0].points, 695 + 5000);
    EXPECT_EQ(end[1].points, 590 + 5000);
    ASSERT_FALSE(cem.waitFor("end").isEmpty());
    // A "teamStanding" also came after earlier rounds. Stepping back to just behind the last "end"
    // makes the search below find the closing one; the check above makes sure there is an "end" to
    // stop at.
    std::size_t endAt = cem.received.size();
    while (endAt > 0 && cem.received[endAt - 1].value("type").toString() != "end")
        --endAt;
    const QJsonObject final = cem.waitFor("teamStanding", endAt);
    EXPECT_TRUE(final.value("final").toBool());
    EXPECT_EQ(final.value("place").toInt(), 2);
    // 590 + 5000 = 5590 tenths; whole points are written without a decimal.
    EXPECT_EQ(final.value("points").toString(), "559");
}

TEST_F(TeamsTest, RemovedMemberCountsForNoRoundOfTheTeam)
{
    ASSERT_TRUE(room.setTeams(2));
    PhoneClient& anna = teamPhone("Anna", 1);
    PhoneClient& ben = teamPhone("Ben", 1);
    teamPhone("Cem", 2);
    ASSERT_TRUE(room.start());
    tap(anna, "Richtig 1"); // 600
    tap(ben, "Falsch 1 b");
    ticks(300);
    // (600 + 0) / 2, with Ben still counted.
    ASSERT_EQ(room.lastVerdict().teams[0].points, 300);
    room.removePlayer(player("Ben").id, ClassRoom::Removal::Remove);
    // Removing Ben reworks the verdict already given: his 0 leaves the sum and he leaves the
    // divisor, so 600 / 1.
    EXPECT_EQ(room.lastVerdict().teams[0].points, 600);
    EXPECT_EQ(room.lastVerdict().teams[0].members, 1);
}

// The room written down after a round keeps its teams and each seat's team: taken up again after
// a crash, the teams and their points are as they were; an edited record's teams are refused.
TEST_F(TeamsTest, TeamsComeBackWithTheRoomTakenUpAgainAndEditedTeamsAreRefused)
{
    // The empty name and the team nobody joins show that the record keeps default names and empty
    // teams as well.
    ASSERT_TRUE(room.setTeams(3, {"Adler", "", "Chamäleons"}));
    PhoneClient& anna = teamPhone("Anna", 3);
    teamPhone("Ben", 1);
    ASSERT_TRUE(room.start());
    ticks(10);
    tap(anna, "Richtig 1"); // 590
    ticks(300);
    const QByteArray written = room.record().write();
    const int port = room.port();
    // The old room has to let go of the port before the new one can open on the same number.
    room.close();
    Random other(7);
    ClassRoom again(other);
    const std::optional<RoomRecord> record = RoomRecord::read(written);
    ASSERT_TRUE(record);
    ASSERT_TRUE(again.reopen(*record, port));
    ASSERT_EQ(again.teams().size(), 3u);
    EXPECT_EQ(again.teams()[1].name, "Team Blau");
    EXPECT_EQ(again.teams()[2].name, "Chamäleons");
    EXPECT_EQ(again.teams()[2].colour, "#4cd964");
    const std::vector<TeamRankEntry> ranked = again.teamRanking();
    EXPECT_EQ(ranked[0].name, "Chamäleons");
    EXPECT_EQ(ranked[0].points, 590);
    EXPECT_EQ(ranked[0].members, 1);

    // Applies one change to the written record, expects the reader to refuse the result, and
    // returns the reason it gave.
    const auto edited = [&written](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject o = QJsonDocument::fromJson(written).object();
        edit(o);
        QString why;
        EXPECT_FALSE(RoomRecord::read(QJsonDocument(o).toJson(QJsonDocument::Compact), &why));
        return why;
    };
    // Qt's JSON arrays and objects are values, so changing the copy is not enough: the player goes
    // back into the array and the array into the record.
    const auto seatTeam = [](int team) {
        return [team](QJsonObject& o) {
            QJsonArray players = o["players"].toArray();
            QJsonObject p = players[0].toObject();
            p["team"] = team;
            players[0] = p;
            o["players"] = players;
        };
    };
    // One name is too few for teams, and "ADLER" repeats "Adler" but for its case. The 7 is no
    // text at all and fails earlier, with another reason.
    EXPECT_EQ(edited([](QJsonObject& o) { o["teams"] = QJsonArray{"Adler"}; }), "Die Teams sind ungültig.");
    EXPECT_EQ(edited([](QJsonObject& o) { o["teams"] = QJsonArray{"Adler", "ADLER", "Chamäleons"}; }), "Die Teams sind ungültig.");
    EXPECT_EQ(edited([](QJsonObject& o) { o["teams"] = QJsonArray{"Adler", 7, "C"}; }), "Ein Text fehlt oder ist zu lang.");
    EXPECT_EQ(edited([](QJsonObject& o) { o.remove("teams"); }), "Die Teams sind ungültig.");
    // 0 is a number the reader accepts, but not for a seat in a room with teams. Next, two good
    // names are too few for Anna, who sits in team 3. The 7 is out of range as a number, so that
    // reason comes first.
    EXPECT_EQ(edited(seatTeam(0)), "Ein Mitspieler spielt in keinem Team des Raums.");
    EXPECT_EQ(edited([](QJsonObject& o) { o["teams"] = QJsonArray{"Adler", "Bären"}; }),
              "Ein Mitspieler spielt in keinem Team des Raums.");
    EXPECT_EQ(edited(seatTeam(7)), "Eine Zahl fehlt oder liegt außerhalb ihres Bereichs.");
}

} // namespace
