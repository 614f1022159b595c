// A class game whose computer goes down in the middle of round 12: the game's real window in a
// process of its own (class_host), four scripted phones and a real headless Chromium on the
// phone's page; the process is killed (SIGKILL) while round 12 is open, started again on the same
// folder, and "Klassenquiz fortsetzen?" → "Ja" brings every phone back into its seat with its
// points: the scripted ones with their tokens, the browser's page by itself. Round 12 is played
// again from its start.
#include "browserpages.h"
#include "classplan.h"
#include "phoneclient.h"
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The room's port, held from the moment the killed game let go of it until the game started again
// opens the room on it: while the tests run side by side, another test's room takes the lowest
// free port of the room's range, which would be this one. A plain socket, so that the game's
// process started after it inherits it and lets go of it only as "Ja" opens the room. -1 while
// another program holds the port.
int holdPort(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0
        && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

class HostProcess {
public:
    // `heldPort`: a socket holding the room's port, which the game's process lets go of at "J".
    explicit HostProcess(const QString& folder, int heldPort = -1)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setProcessEnvironment([] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            return env;
        }());
        QStringList arguments{folder};
        if (heldPort >= 0)
            arguments << QString::number(heldPort);
        process_.start(QStringLiteral(CLASS_HOST), arguments);
        ready_ = reply() == QLatin1String("ready");
    }
    ~HostProcess() { crash(); }
    bool ready() const { return ready_; }
    QString say(const QString& line)
    {
        process_.write(line.toUtf8() + '\n');
        return reply();
    }
    QJsonObject state() { return QJsonDocument::fromJson(say(QStringLiteral("state")).toUtf8()).object(); }
    // SIGKILL: nothing of the game's own runs any more, no phone is told goodbye.
    void crash()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(10000);
    }

private:
    QString reply()
    {
        // The test's own loop runs meanwhile: its phones hear the room.
        if (!QTest::qWaitFor([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 30000))
            return QStringLiteral("(no answer)");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QProcess process_;
    bool ready_ = false;
};

// Each round the clock runs one second before anyone answers; phone i (0 is the browser) is
// right unless (i + round) % 3 == 0.
bool rightIn(int player, int round) { return player == 0 || (player + round) % 3 != 0; }
int wonIn(int player, int round)
{
    return rightIn(player, round) ? ClassPlan::startTenths(round) - 10 * ClassPlan::decayPerTenth(round) : 0;
}

const QStringList Names = {"Clara", "Anna", "Ben", "Cem", "Dana"};

struct RoomCrash : ::testing::Test {
    QTemporaryDir folder;
    std::unique_ptr<HostProcess> host;
    std::unique_ptr<BrowserPages> browser;
    std::vector<std::unique_ptr<PhoneClient>> phones; // for players 1 to 4
    int port = 0;
    QString code;

    void play(int round, int lastAnswering)
    {
        ASSERT_EQ(host->say(QStringLiteral("tick 10")), QStringLiteral("ok"));
        const QStringList answers = host->say(QStringLiteral("answers")).split(QLatin1Char('|'));
        ASSERT_EQ(answers.size(), 4) << round;
        for (int i = 1; i <= lastAnswering && i <= 4; ++i) {
            PhoneClient& p = *phones[std::size_t(i - 1)];
            const QJsonObject shown = p.waitForRound(round);
            ASSERT_FALSE(shown.isEmpty()) << Names[i].toStdString() << " round " << round;
            const std::size_t before = p.received.size();
            p.answer(round, p.slotOf(shown, answers[rightIn(i, round) ? 0 : 1]));
            ASSERT_FALSE(p.waitFor(QStringLiteral("taken"), before).isEmpty()) << round;
        }
        if (lastAnswering > 4)
            browser->say(QStringLiteral("tap 0 %1 %2").arg(round).arg(answers[0]));
    }
    void expectPoints(int rounds, bool connected)
    {
        const QJsonObject state = host->state();
        const QJsonArray players = state.value("players").toArray();
        ASSERT_EQ(players.size(), 5);
        for (int i = 0; i < 5; ++i) {
            int points = 0;
            for (int r = 1; r <= rounds; ++r)
                points += wonIn(i, r);
            const QJsonObject p = players[i].toObject();
            EXPECT_EQ(p.value("name").toString(), Names[i]);
            EXPECT_EQ(p.value("points").toInt(), points) << Names[i].toStdString() << " after " << rounds;
            if (connected)
                EXPECT_TRUE(p.value("connected").toBool()) << Names[i].toStdString();
        }
    }
};

TEST_F(RoomCrash, EveryPhoneComesBackIntoItsSeatWithItsPointsAndRoundTwelveIsPlayedAgain)
{
    host = std::make_unique<HostProcess>(folder.path());
    ASSERT_TRUE(host->ready());
    const QStringList opened = host->say(QStringLiteral("open")).split(QLatin1Char(' '));
    ASSERT_EQ(opened.size(), 2);
    port = opened[0].toInt();
    code = opened[1];
    browser = std::make_unique<BrowserPages>(1);
    ASSERT_TRUE(browser->ready());
    browser->say(QStringLiteral("open 0 http://127.0.0.1:%1/?code=%2").arg(port).arg(code));
    browser->say(QStringLiteral("join 0 Clara"));
    for (int i = 1; i <= 4; ++i) {
        phones.push_back(std::make_unique<PhoneClient>(port));
        ASSERT_TRUE(phones.back()->joinAs(code, Names[i]));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->state().value("players").toArray().size() == 5; }, 10000));
    host->say(QStringLiteral("key Return")); // "Los geht's"
    for (int round = 1; round <= 11; ++round) {
        ASSERT_NO_FATAL_FAILURE(play(round, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->state().value("round").toInt() == round
                                                  && host->state().value("phase").toInt() == 3; }, 10000)) << round;
        host->say(QStringLiteral("key Return")); // "Weiter"
    }
    // Round 12 is open; two have answered when the game goes down.
    ASSERT_NO_FATAL_FAILURE(play(12, 2));
    host->crash();
    int held = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (held = holdPort(port)) >= 0; }, 60000)) << "port " << port;
    for (const auto& p : phones)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p->connected(); }, 5000));

    host = std::make_unique<HostProcess>(folder.path(), held);
    ::close(held); // the game's process holds it now
    ASSERT_TRUE(host->ready());
    EXPECT_EQ(host->say(QStringLiteral("offered")), QStringLiteral("Klassenquiz fortsetzen? (Kolibrix, Runde 12, 5 Mitspieler)"));
    host->say(QStringLiteral("key J"));
    const QJsonObject reopened = host->state();
    EXPECT_EQ(reopened.value("round").toInt(), 11);
    EXPECT_EQ(reopened.value("phase").toInt(), 3); // the verdict of round 11
    // The scripted phones come back as the page does, with their tokens; the browser's page by itself.
    for (auto& p : phones) {
        const QString token = p->token;
        p = std::make_unique<PhoneClient>(port);
        ASSERT_TRUE(p->openedInTime());
        p->token = token;
        p->send({{"type", "rejoin"}, {"code", code}, {"token", token}});
        ASSERT_FALSE(p->waitFor(QStringLiteral("welcome")).isEmpty());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QJsonArray players = host->state().value("players").toArray();
        return std::all_of(players.begin(), players.end(), [](const QJsonValue& v) { return v.toObject().value("connected").toBool(); });
    }, 20000)) << "the browser's page did not come back";
    expectPoints(11, true);

    host->say(QStringLiteral("key Return")); // "Weiter": round 12 from its start
    EXPECT_EQ(host->state().value("round").toInt(), 12);
    ASSERT_NO_FATAL_FAILURE(play(12, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->state().value("phase").toInt() == 3; }, 10000));
    expectPoints(12, true);
}

} // namespace
