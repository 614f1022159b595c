// One table of bad messages and bad names: each is refused, and the room is as it was.
#include "roomfixture.h"

namespace {

// The placeholders are needed because the room code and the tokens are known only once the room
// runs and the players have joined.
struct BadMessage {
    const char* what;
    // The message, with %code%, %token% (Anna's), %other% (Ben's token) and %round% filled in.
    QString text;
};

// Everything the room shows of its state, to compare before and after.
QString stateOf(const ClassRoom& room)
{
    // Holds the clock and the number of answers too, so two calls agree only if no tick lies
    // between them.
    QString s = QStringLiteral("%1/%2/%3/%4|").arg(int(room.phase())).arg(room.round()).arg(room.tenths()).arg(room.answeredCount());
    for (const RoomPlayer& p : room.players()) {
        // Of the choices only the one in rounds[0] goes in, which is enough for tests that compare
        // during or just after round 1. -1 stands for no answer and so differs from slot 0.
        s += QStringLiteral("%1:%2:%3:%4:%5:%6;").arg(p.id).arg(p.name).arg(p.points).arg(p.jokersLeft())
                 .arg(p.connected).arg(p.rounds[0].chosen.value_or(-1));
    }
    for (const RankEntry& e : room.ranking())
        s += QStringLiteral("%1@%2,").arg(e.name).arg(e.place);
    return s;
}

// Must stand before badMessages, whose "over the size" row uses it while the table is being built;
// objects in one file are initialised in the order they are written.
const QString Long = QString(600, QLatin1Char('x'));

const std::vector<BadMessage> badMessages = {
    {"broken JSON", R"({"v":1,"type":"answer",)"},
    {"not an object", R"([1,2,3])"},
    {"unknown kind", R"({"v":1,"type":"cheat","token":"%token%"})"},
    {"no version", R"({"type":"answer","token":"%token%","round":%round%,"slot":0})"},
    {"another version", R"({"v":2,"type":"answer","token":"%token%","round":%round%,"slot":0})"},
    {"over the size", R"({"v":1,"type":"answer","token":"%token%","round":%round%,"slot":0,"x":")" + Long + R"("})"},
    {"a field too many", R"({"v":1,"type":"answer","token":"%token%","round":%round%,"slot":0,"points":999})"},
    {"another player's token", R"({"v":1,"type":"answer","token":"%other%","round":%round%,"slot":0})"},
    {"a made-up token", R"({"v":1,"type":"answer","token":"0123456789abcdef0123456789abcdef","round":%round%,"slot":0})"},
    {"another round", R"({"v":1,"type":"answer","token":"%token%","round":2,"slot":0})"},
    {"slot out of range", R"({"v":1,"type":"answer","token":"%token%","round":%round%,"slot":4})"},
    {"slot not whole", R"({"v":1,"type":"answer","token":"%token%","round":%round%,"slot":0.5})"},
    {"slot as text", R"({"v":1,"type":"answer","token":"%token%","round":%round%,"slot":"0"})"},
    {"joker side 2", R"({"v":1,"type":"joker","token":"%token%","round":%round%,"side":2})"},
    {"shown with a time of its own", R"({"v":1,"type":"shown","token":"%token%","round":%round%,"at":0})"},
    {"shown for another player", R"({"v":1,"type":"shown","token":"%other%","round":%round%})"},
    {"shown of no round", R"({"v":1,"type":"shown","token":"%token%","round":0})"},
    {"wrong code", R"({"v":1,"type":"join","code":"AAAAAA","name":"Zoe"})"},
    {"code of other letters", R"({"v":1,"type":"join","code":"O0I1L5","name":"Zoe"})"},
    {"empty name", R"({"v":1,"type":"join","code":"%code%","name":"   "})"},
    {"name of 21 characters", R"({"v":1,"type":"join","code":"%code%","name":"abcdefghijklmnopqrstu"})"},
    {"name with a newline", R"({"v":1,"type":"join","code":"%code%","name":"Zo\ne"})"},
    {"name with a tab", R"({"v":1,"type":"join","code":"%code%","name":"Zo\te"})"},
    {"name with a right-to-left override", R"({"v":1,"type":"join","code":"%code%","name":"Zo\u202ee"})"},
    {"name as a number", R"({"v":1,"type":"join","code":"%code%","name":42})"},
    {"name already in the room", R"({"v":1,"type":"join","code":"%code%","name":"ANNA"})"},
    {"rejoin with a made-up token", R"({"v":1,"type":"rejoin","code":"%code%","token":"0123456789abcdef0123456789abcdef"})"},
};

// Adds the table's parameter to the room fixture, which the plain TEST_F tests below use without
// one.
class BadMessageTest : public RoomTest, public ::testing::WithParamInterface<BadMessage> {};

TEST_P(BadMessageTest, IsRefusedAndChangesNothingDuringARound)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ticks(3);
    ASSERT_FALSE(anna.waitForRound(1).isEmpty());
    const QString before = stateOf(room);
    QString text = GetParam().text;
    text.replace("%code%", room.roomCode()).replace("%token%", anna.token).replace("%other%", ben.token)
        .replace("%round%", "1");
    const std::size_t count = anna.received.size();
    anna.sendRaw(text);
    EXPECT_FALSE(anna.waitFor("refused", count).isEmpty()) << GetParam().what;
    EXPECT_EQ(stateOf(room), before) << GetParam().what;
    tap(anna, "Richtig 1"); // the game goes on
    EXPECT_EQ(player("Anna").points, 597);
}

// Names each case by its position, "row0" for the broken JSON; a row put in the middle renames
// those after it.
INSTANTIATE_TEST_SUITE_P(Table, BadMessageTest, ::testing::ValuesIn(badMessages),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// What a phone on its join screen is told, in the page's words, for what a player may type there.
TEST_F(RoomTest, AJoinRefusedTellsThePlayerWhyInGerman)
{
    phone("Anna");
    const struct {
        const char* code; // %code%: the room's
        const char* name;
        const char* told;
    } rows[] = {
        {"AAAAAA", "Zoe", "Der Code stimmt nicht."},
        {"O0I1L5", "Zoe", "Der Code stimmt nicht."}, // letters the room's codes never use
        {"%code%", "   ", "Bitte gib deinen Namen ein."},
        {"%code%", "abcdefghijklmnopqrstu", "Der Name darf höchstens 20 Zeichen lang sein."},
        {"%code%", "Zo\te", "Der Name enthält Zeichen, die kein Text sind."},
        {"%code%", "ANNA", "Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen."},
    };
    for (const auto& row : rows) {
        PhoneClient zoe(room.port());
        ASSERT_TRUE(zoe.openedInTime());
        const QString code = QString::fromUtf8(row.code).replace("%code%", room.roomCode());
        zoe.send({{"type", "join"}, {"code", code}, {"name", QString::fromUtf8(row.name)}});
        EXPECT_EQ(zoe.waitFor("refused").value("reason").toString(), QString::fromUtf8(row.told)) << row.code << " " << row.name;
    }
    EXPECT_EQ(room.players().size(), 1u);
}

TEST_F(RoomTest, SecondAnswerAndAnswersAfterTheRoundAreRefused)
{
    PhoneClient& anna = phone("Anna");
    phone("Ben");
    ASSERT_TRUE(room.start());
    tap(anna, "Falsch 1 b");
    const QString before = stateOf(room);
    const QJsonObject round = anna.waitForRound(1);
    std::size_t count = anna.received.size();
    anna.answer(1, anna.slotOf(round, "Richtig 1"));
    EXPECT_EQ(anna.waitFor("refused", count).value("reason").toString(), "Du hast in dieser Runde schon geantwortet.");
    EXPECT_EQ(stateOf(room), before);
    ticks(300);
    const QString after = stateOf(room);
    count = anna.received.size();
    anna.answer(1, anna.slotOf(round, "Richtig 1"));
    EXPECT_EQ(anna.waitFor("refused", count).value("reason").toString(), "Diese Runde ist schon vorbei.");
    EXPECT_EQ(stateOf(room), after);
}

TEST_F(RoomTest, FloodFromOneAddressIsSlowedDown)
{
    PhoneClient& anna = phone("Anna");
    // Each "{" is broken JSON and would earn a refusal if it were handled.
    for (int i = 0; i < 2000; ++i)
        anna.sendRaw("{");
    QTest::qWait(300);
    int refusals = 0;
    for (const QJsonObject& m : anna.received)
        refusals += m.value("type").toString() == "refused";
    EXPECT_GT(refusals, 100);
    // After 300 ms the allowance comes to 240 + 18 = 258 refusals. The limit of 500 leaves room
    // for a slow machine, as it is reached only after more than four seconds.
    EXPECT_LT(refusals, 500); // 240 at once and 60 a second, not 2000
    QTest::qWait(200);
    EXPECT_TRUE(room.start()); // the game goes on
}

} // namespace
