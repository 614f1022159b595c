// A whole Klassenquiz: a teacher's set in its folder, read and checked as the game reads it, plays
// its twenty rounds to sixty players, three of them real headless Chromium browsers on the phone's
// page and fifty-seven scripted phones (real WebSocket clients). Every player follows a plan fixed
// before the game (ClassPlan): right, wrong or no answer at different tenths, jokers, one browser
// reloading in the middle of a round, one phone joining after round 1. The host's clock is moved
// here, tick by tick, and only once the answers of a tenth have reached the room. At the end every
// player's points are the round table's for their plan, and the ranking, what each phone shows,
// the saved CSV, the room's counts per answer and the game as the history keeps it agree with
// each other.
#include "classrun.h"
#include "setfolder.h"
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <set>

using ClassPlan::Move;

// The set as the new-game panel hands it to the Klassenquiz: a file in the folder "fragen",
// checked whole by the set reader, its questions drawn by the set's source.
void ClassRun::openFromSet()
{
    const QString folder = dir.filePath(QStringLiteral("fragen"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ROOM_FIXTURES "/klasse7b.csv"), folder + QStringLiteral("/Klasse 7b.csv")));
    set = SetFolder(folder).set(QStringLiteral("Klasse 7b"), FitTest());
    ASSERT_TRUE(set && set->playable()) << (set ? set->faults.join('\n').toStdString() : "no set");
    ASSERT_EQ(set->rounds().size(), 20);
    source = std::make_unique<SetQuestions>(*set);
    // The host's clock moves tick by tick with the test; the room's limits are its own.
    room.setClock(RoomClock::stepped());
    ASSERT_TRUE(room.open(*source));

    ASSERT_EQ(room.rounds().size(), 20u);
    for (int r = 1; r <= 20; ++r) {
        const Question& asked = room.rounds()[std::size_t(r - 1)].question;
        const SetQuestion& inFile = set->questionsOf(r).value(0);
        EXPECT_EQ(asked.set, QStringLiteral("Klasse 7b")) << r;
        EXPECT_EQ(asked.text, inFile.text) << r;
        EXPECT_EQ(asked.answers, inFile.answers) << r;
    }
    const Question& first = room.rounds()[0].question;
    EXPECT_EQ(first.text, QStringLiteral("Wie viele Tage hat eine Schulwoche?"));
    EXPECT_EQ(first.category, QStringLiteral("Unsere Schule"));
    EXPECT_EQ(room.rounds()[1].question.category, QStringLiteral("Musik")); // none in the file: the round's own
}

void ClassRun::SetUp()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // as the game shows points
    ASSERT_TRUE(dir.isValid());
    openFromSet();
    if (HasFatalFailure())
        return;
    QObject::connect(&room, &ClassRoom::playersChanged, &room, [this] {
        if (room.phase() == ClassRoom::Phase::Asking && room.round() == ClassPlan::ReloadRound
            && ids[ClassPlan::ReloadingBrowser] != 0 && !seatOf(ClassPlan::ReloadingBrowser).connected)
            reloadLeftTheSeat = true;
    });
    browsers = std::make_unique<BrowserPages>(ClassPlan::Browsers);
    ASSERT_TRUE(browsers->ready());
}

// Joins the room as the plan's player: a browser by the page's form, a scripted phone directly.
void ClassRun::seat(int player)
{
    const QString name = ClassPlan::name(player);
    const std::size_t before = room.players().size();
    if (player < ClassPlan::Browsers) {
        browsers->say(QStringLiteral("open %1 http://127.0.0.1:%2/?code=%3").arg(player).arg(room.port()).arg(room.roomCode()));
        browsers->say(QStringLiteral("join %1 %2").arg(player).arg(name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.players().size() > before; }, 20000)) << name.toStdString();
    } else {
        phones[std::size_t(player)] = std::make_unique<PhoneClient>(room.port());
        ASSERT_TRUE(phones[std::size_t(player)]->joinAs(room.roomCode(), name)) << name.toStdString();
    }
    const RoomPlayer seated = room.players().back();
    ASSERT_EQ(seated.name, name);
    ids[std::size_t(player)] = seated.id;
}

RoomPlayer ClassRun::seatOf(int player) const
{
    for (const RoomPlayer& p : room.players())
        if (p.id == ids[std::size_t(player)])
            return p;
    return RoomPlayer();
}

// The wrong answer the plan gives: one of B, C or D, never one the player's joker took away.
int ClassRun::wrongAnswer(int player, int round) const
{
    const std::array<bool, 4> removed = seatOf(player).rounds[std::size_t(round - 1)].removed;
    for (int k = 0; k < 3; ++k)
        if (const int a = 1 + (player + round + k) % 3; !removed[std::size_t(a)])
            return a;
    return 1;
}

void ClassRun::useJoker(int player, int round, int side)
{
    if (player < ClassPlan::Browsers) {
        browsers->say(QStringLiteral("joker %1 %2 %3").arg(player).arg(round).arg(side));
    } else {
        PhoneClient& phone = *phones[std::size_t(player)];
        const std::size_t before = phone.received.size();
        phone.joker(round, side);
        EXPECT_FALSE(phone.waitFor(QStringLiteral("joker"), before).isEmpty()) << player;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return seatOf(player).rounds[std::size_t(round - 1)].jokerUsed; }, 10000))
        << player << " round " << round;
}

void ClassRun::answer(int player, int round, const Move& m)
{
    const QString text = room.currentRound().question.answers[std::size_t(m.kind == Move::Right ? 0 : wrongAnswer(player, round))];
    if (player < ClassPlan::Browsers) {
        browsers->say(QStringLiteral("tap %1 %2 %3").arg(player).arg(round).arg(text));
        return;
    }
    PhoneClient& phone = *phones[std::size_t(player)];
    const QJsonObject shown = phone.waitForRound(round);
    ASSERT_FALSE(shown.isEmpty()) << player << " round " << round;
    phone.answer(round, phone.slotOf(shown, text));
}

// Everything the plan does at this tenth of the round, and the room has all of its answers
// before the clock moves on.
void ClassRun::doAt(int round, int tenth)
{
    if (round == ClassPlan::ReloadRound && tenth == ClassPlan::ReloadTenth)
        browsers->say(QStringLiteral("reload %1").arg(ClassPlan::ReloadingBrowser));
    std::vector<int> answering;
    for (int i = 0; i < ClassPlan::Players; ++i) {
        const Move m = ClassPlan::move(i, round);
        if (!m.plays || m.tenth != tenth)
            continue;
        if (m.joker >= 0)
            useJoker(i, round, m.joker);
        if (m.kind != Move::None) {
            answer(i, round, m);
            answering.push_back(i);
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(answering.begin(), answering.end(), [&](int i) {
            return seatOf(i).rounds[std::size_t(round - 1)].chosen.has_value();
        });
    }, 20000)) << "round " << round << ", tenth " << tenth;
}

void ClassRun::playRound(int round)
{
    ASSERT_EQ(room.round(), round);
    std::set<int> tenths;
    for (int i = 0; i < ClassPlan::Players; ++i)
        if (const Move m = ClassPlan::move(i, round); m.plays && (m.kind != Move::None || m.joker >= 0))
            tenths.insert(m.tenth);
    if (round == ClassPlan::ReloadRound)
        tenths.insert(ClassPlan::ReloadTenth);
    for (const int tenth : tenths) {
        ASSERT_EQ(room.phase(), ClassRoom::Phase::Asking) << "round " << round << " ended before tenth " << tenth;
        while (room.tenths() < tenth)
            room.tick();
        doAt(round, tenth);
        if (HasFatalFailure())
            return;
    }
    for (int i = 0; i < 300 && room.phase() == ClassRoom::Phase::Asking; ++i)
        room.tick();
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict) << round;
    // With every answer in, the round ends at once; otherwise when its 30 seconds are up.
    EXPECT_EQ(room.tenths(), ClassPlan::everybodyAnswers(round) ? *tenths.rbegin() : 300) << round;
    countsSeen[std::size_t(round - 1)] = room.lastVerdict().counts;
}

TEST_F(ClassRun, TwentyRoundsOfASetForSixtyPlayersAgreeWithTheRoundTable)
{
    for (int i = 0; i < ClassPlan::Players; ++i)
        if (i != ClassPlan::LateJoiner)
            ASSERT_NO_FATAL_FAILURE(seat(i));
    ASSERT_TRUE(room.start());
    for (int round = 1; round <= 20; ++round) {
        ASSERT_NO_FATAL_FAILURE(playRound(round));
        EXPECT_EQ(countsSeen[std::size_t(round - 1)], plannedCounts(round)) << round;
        if (round == 1)
            ASSERT_NO_FATAL_FAILURE(seat(ClassPlan::LateJoiner));
        room.next();
    }
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Over);
    EXPECT_TRUE(reloadLeftTheSeat) << "the reload never closed the page's connection";
    EXPECT_TRUE(seatOf(ClassPlan::ReloadingBrowser).connected);

    expectPointsAndPlaces();
    expectPhonesShowTheirStanding();
    expectSavedResultsAgree();
    expectHistoryAgrees();
}

