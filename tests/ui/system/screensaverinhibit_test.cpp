// The real screen-saver flag against stand-ins of the desktop's services on a bus of the test's own.
#include "privatebus.h"
#include "screensaverinhibit.h"
#include <QDBusArgument>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {
// The services the flag may ask, in the order it asks them.
enum class Desktop { FreeDesktop, Xfce, Mate, Portal };

// One desktop service as the tests imitate it. The signatures are D-Bus type codes: "ss" is two
// strings, "u" an unsigned 32-bit number, "o" an object path.
struct StandIn {
    QString service, path, interface, inSignature, outSignature;
    QString grant;      // the Python that answers Inhibit
    quint32 cookie = 0; // what it hands out, to be given back with UnInhibit
};

const QString RequestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/1_7/kolibrix");

// The three screen-saver services differ only in name and cookie. The object path comes from the
// name: "org.mate.ScreenSaver" gives "/org/mate/ScreenSaver". The name is copied first because
// replace changes the string it is called on.
StandIn screenSaver(const QString& name, quint32 cookie)
{
    const QString path = QLatin1Char('/') + QString(name).replace(QLatin1Char('.'), QLatin1Char('/'));
    return {name, path, name, "ss", "u", QStringLiteral("ret = %1").arg(cookie), cookie};
}

// Each screen saver has a cookie of its own (1001, 2002, 3003), so giving one service's cookie to
// another shows up as a mismatch.
StandIn standInFor(Desktop desktop)
{
    switch (desktop) {
    case Desktop::FreeDesktop:
        return screenSaver(QStringLiteral("org.freedesktop.ScreenSaver"), 1001);
    case Desktop::Xfce:
        return screenSaver(QStringLiteral("org.xfce.ScreenSaver"), 2002);
    case Desktop::Mate:
        return screenSaver(QStringLiteral("org.mate.ScreenSaver"), 3003);
    case Desktop::Portal:
        // The cookie keeps its default of 0: the portal answers with an object path, and its
        // release is a Close call without arguments.
        return {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Inhibit",
                "sua{sv}", "o", QStringLiteral("ret = dbus.ObjectPath('%1')").arg(RequestPath)};
    }
    return {};
}

// How a stand-in answers Inhibit.
enum class Answer { Grants, Refuses, Hangs };

QString codeFor(const StandIn& standIn, Answer answer)
{
    switch (answer) {
    case Answer::Grants:
        return standIn.grant;
    case Answer::Refuses:
        return QStringLiteral("raise dbus.exceptions.DBusException('nein', name='org.freedesktop.DBus.Error.NotSupported')");
    case Answer::Hangs:
        // Grants after all, but three seconds late. A caller that waited that long would end up
        // with this service as the holder, so the case with a hanging service fails unless the
        // flag gives up sooner and asks the next one.
        return QStringLiteral("time.sleep(3)\n") + standIn.grant;
    }
    return {};
}

class ScreenSaverInhibitTest : public ::testing::Test {
protected:
    // The bus is started by the constructor of the member, which cannot fail a test itself; the
    // result is checked here, and a failure keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(bus.failure().isEmpty()) << bus.failure().toStdString(); }

    // The service has to be on the bus before methods can be added to it. The assertions end only
    // this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void putOnBus(Desktop desktop, Answer answer = Answer::Grants)
    {
        const StandIn s = standInFor(desktop);
        ASSERT_TRUE(bus.addService(s.service, s.path, s.interface)) << s.service.toStdString();
        ASSERT_TRUE(bus.addMethod(s.service, s.path, s.interface, QStringLiteral("Inhibit"), s.inSignature,
                                  s.outSignature, codeFor(s, answer)));
        // The portal is released by closing the request object it handed out, which therefore has
        // to exist as a second object. The screen savers take the cookie back through UnInhibit on
        // the same object.
        if (desktop == Desktop::Portal)
            ASSERT_TRUE(bus.addObject(s.service, s.path, RequestPath, QStringLiteral("org.freedesktop.portal.Request"),
                                      QStringLiteral("Close")));
        else
            ASSERT_TRUE(bus.addMethod(s.service, s.path, s.interface, QStringLiteral("UnInhibit"), QStringLiteral("u"),
                                      QString(), QString()));
    }

    QList<QVariantList> inhibitsAt(Desktop desktop) const
    {
        const StandIn s = standInFor(desktop);
        return bus.callsOf(s.service, s.path, QStringLiteral("Inhibit"));
    }

    // Hides the two ways of releasing, so a test can count releases without knowing which service
    // it deals with.
    QList<QVariantList> releasesAt(Desktop desktop) const
    {
        const StandIn s = standInFor(desktop);
        if (desktop == Desktop::Portal)
            return bus.callsOf(s.service, RequestPath, QStringLiteral("Close"));
        return bus.callsOf(s.service, s.path, QStringLiteral("UnInhibit"));
    }

    // New for every test, so the recorded calls start at none. A flag made in a test body goes
    // before the bus does.
    PrivateBus bus;
};

void expectAskedAsTheGame(Desktop desktop, const QVariantList& arguments)
{
    const QString reason = QStringLiteral("Ein Quiz läuft");
    if (desktop != Desktop::Portal) {
        EXPECT_EQ(arguments, (QVariantList{QStringLiteral("Kolibrix"), reason}));
        return;
    }
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0].toString(), QString()) << "no parent window";
    // Compared as a whole number, so any further flag added to the request fails here too.
    EXPECT_EQ(arguments[1].toUInt(), 8u) << "idle only";
    // The options arrive still packed as a D-Bus argument and have to be unpacked into a map
    // first. A missing "reason" gives an empty string and fails the comparison; additional options
    // are let through.
    EXPECT_EQ(qdbus_cast<QVariantMap>(arguments[2]).value(QStringLiteral("reason")).toString(), reason);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Case {
    const char* name;
    // In the order they are put on the bus, which several cases make differ from the order of
    // asking: the result must not depend on who came first.
    std::vector<std::pair<Desktop, Answer>> onBus;
    std::optional<Desktop> holder; // who should end up holding the inhibit
};

// Has to stay in the namespace of Case, since GoogleTest finds it through its argument's type.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WhoInhibitsTest : public ScreenSaverInhibitTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WhoInhibitsTest, TheFirstServiceThatGrantsItHoldsItUntilOff)
{
    const std::optional<Desktop> holder = GetParam().holder;
    for (const auto& [desktop, answer] : GetParam().onBus)
        ASSERT_NO_FATAL_FAILURE(putOnBus(desktop, answer));
    ScreenSaverInhibit flag(bus.connection());

    flag.setScreenSaverRunning(true);
    flag.setScreenSaverRunning(false);

    for (const auto& [desktop, answer] : GetParam().onBus) {
        if (answer == Answer::Hangs)
            continue; // still busy: it cannot be asked what it saw
        // Relies on the enum's values following the order of asking. With Mate as holder,
        // FreeDesktop (0) and Mate (2) must have been asked and Portal (3) must not. With no
        // holder, everyone on the bus was asked.
        const bool asked = !holder || desktop <= *holder;
        const QList<QVariantList> inhibits = inhibitsAt(desktop);
        // A service that refuses still counts as asked once; more than one call would mean the
        // flag tried it again.
        ASSERT_EQ(inhibits.size(), asked ? 1 : 0) << "service " << int(desktop);
        if (asked)
            expectAskedAsTheGame(desktop, inhibits.constFirst());

        const QList<QVariantList> releases = releasesAt(desktop);
        // An empty holder equals no service, so when everybody refuses no release is expected
        // anywhere.
        ASSERT_EQ(releases.size(), desktop == holder ? 1 : 0) << "service " << int(desktop);
        // The portal is left out because its Close carries no arguments to compare.
        if (desktop == holder && desktop != Desktop::Portal)
            EXPECT_EQ(releases.constFirst(), QVariantList{standInFor(desktop).cookie}) << "gives back its own cookie";
    }
}

constexpr auto Grants = Answer::Grants, Refuses = Answer::Refuses, Hangs = Answer::Hangs;

INSTANTIATE_TEST_SUITE_P(
    Desktops, WhoInhibitsTest,
    ::testing::Values(
        Case{"freedesktop", {{Desktop::FreeDesktop, Grants}}, Desktop::FreeDesktop},
        Case{"xfce", {{Desktop::Xfce, Grants}}, Desktop::Xfce},
        Case{"mate", {{Desktop::Mate, Grants}}, Desktop::Mate},
        Case{"portal", {{Desktop::Portal, Grants}}, Desktop::Portal},
        Case{"all_there_freedesktop_first",
             {{Desktop::Portal, Grants}, {Desktop::Mate, Grants}, {Desktop::Xfce, Grants}, {Desktop::FreeDesktop, Grants}},
             Desktop::FreeDesktop},
        Case{"xfce_before_mate", {{Desktop::Mate, Grants}, {Desktop::Xfce, Grants}}, Desktop::Xfce},
        Case{"freedesktop_refuses_mate_next", {{Desktop::FreeDesktop, Refuses}, {Desktop::Mate, Grants}, {Desktop::Portal, Grants}},
             Desktop::Mate},
        Case{"screen_savers_refuse_portal_last",
             {{Desktop::FreeDesktop, Refuses}, {Desktop::Xfce, Refuses}, {Desktop::Mate, Refuses}, {Desktop::Portal, Grants}},
             Desktop::Portal},
        Case{"freedesktop_hangs_xfce_next", {{Desktop::FreeDesktop, Hangs}, {Desktop::Xfce, Grants}}, Desktop::Xfce},
        Case{"everybody_refuses", {{Desktop::FreeDesktop, Refuses}, {Desktop::Portal, Refuses}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenSaverInhibitTest, OnHoldsOneInhibitHoweverOftenAndOffGivesItBack)
{
    ASSERT_NO_FATAL_FAILURE(putOnBus(Desktop::FreeDesktop));
    ScreenSaverInhibit flag(bus.connection());

    flag.setScreenSaverRunning(false); // "Ende" before any game: nothing to give back
    EXPECT_TRUE(releasesAt(Desktop::FreeDesktop).isEmpty());

    flag.setScreenSaverRunning(true);
    flag.setScreenSaverRunning(true);
    // The calls are counted from the start of the test, so one here means the second "on" asked
    // nobody.
    EXPECT_EQ(inhibitsAt(Desktop::FreeDesktop).size(), 1);

    flag.setScreenSaverRunning(false);
    flag.setScreenSaverRunning(false);
    EXPECT_EQ(releasesAt(Desktop::FreeDesktop).size(), 1);

    // A second game after "Noch mal" inhibits again.
    flag.setScreenSaverRunning(true);
    // One from the first game and one from this: the count is a running total.
    EXPECT_EQ(inhibitsAt(Desktop::FreeDesktop).size(), 2);
}

// A game that found nobody to ask holds nothing to give back; the next game asks again.
TEST_F(ScreenSaverInhibitTest, WhenNobodyGrantedItTheNextGameAsksAgain)
{
    // The bus is up but has no services yet, so the first attempt finds nobody.
    ScreenSaverInhibit flag(bus.connection());
    flag.setScreenSaverRunning(true);

    ASSERT_NO_FATAL_FAILURE(putOnBus(Desktop::FreeDesktop));
    flag.setScreenSaverRunning(false);
    EXPECT_TRUE(releasesAt(Desktop::FreeDesktop).isEmpty());

    // The flag was switched off in between, so this is a new attempt. One call is expected and not
    // two, because the first attempt came before the service existed.
    flag.setScreenSaverRunning(true);
    EXPECT_EQ(inhibitsAt(Desktop::FreeDesktop).size(), 1);
}

// The game makes its flag at start-up; the session bus is the one there when the first game starts.
TEST_F(ScreenSaverInhibitTest, TheSessionBusIsLookedForAtTheFirstGame)
{
    ASSERT_NO_FATAL_FAILURE(putOnBus(Desktop::FreeDesktop));
    // A null result means the variable was not set at all, which differs from set but empty; the
    // end of the test uses this to restore exactly what was there.
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kolibrix-bus");
    ScreenSaverInhibit flag;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());

    flag.setScreenSaverRunning(true);
    EXPECT_EQ(inhibitsAt(Desktop::FreeDesktop).size(), 1);
    if (before.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

TEST_F(ScreenSaverInhibitTest, WithoutABusNothingHappens)
{
    // A willing service is running on the test's own bus, so the empty list at the end shows that
    // the flag did not reach it by another way.
    ASSERT_NO_FATAL_FAILURE(putOnBus(Desktop::FreeDesktop));
    const QDBusConnection noBus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kolibrix-bus"),
                                                                QStringLiteral("kolibrix-no-bus"));
    ASSERT_FALSE(noBus.isConnected());
    ScreenSaverInhibit flag(noBus);

    flag.setScreenSaverRunning(true);
    flag.setScreenSaverRunning(false);
    EXPECT_TRUE(inhibitsAt(Desktop::FreeDesktop).isEmpty());
    // Qt keeps connections by name, so the name is given back when the test is done.
    QDBusConnection::disconnectFromBus(QStringLiteral("kolibrix-no-bus"));
}
}
