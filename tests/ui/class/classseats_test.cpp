// The seats of a Klassenquiz in the real window, with real phones on the room's real port:
// "Entfernen" asks whom and whether the name stays out, in the lobby and on the verdict, by
// clicks and by keys; a pupil on another device is let back into the seat by J ("Anna kommt
// zurück?") on the lobby, the round and the verdict, and kept out by N.
#include "classplay.h"
#include "screenstate.h"
#include <QListWidget>

namespace {

struct ClassSeats : ClassPlay {
    void SetUp() override
    {
        ClassPlay::SetUp();
        // The clock stands: the test moves time by hand.
        QObject::connect(&room, &ClassRoom::roundStarted, ui.timers.classClock, &QTimer::stop);
        open(Way::Click);
        join(QStringLiteral("Anna"));
        join(QStringLiteral("Bert"));
        join(QStringLiteral("Cem"));
    }
    void toVerdict()
    {
        press(Qt::Key_Return); // "Los geht's"
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        tap(QStringLiteral("Anna"), answer(0));
        tap(QStringLiteral("Bert"), answer(1));
        tap(QStringLiteral("Cem"), answer(0));
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    }
    void dropped(const QString& name)
    {
        phones[name]->socket.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return listed().contains(name + QStringLiteral(" (nicht verbunden)")); }, 5000));
    }
    // Presses Tab until `part` has the focus, then Enter.
    void pressByKeys(QWidget* part)
    {
        for (int i = 0; i < 20 && ui.window->focusWidget() != part; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(ui.window->focusWidget(), part);
        press(Qt::Key_Return);
    }
    QStringList fiveBest() const
    {
        QStringList lines;
        for (const Label* line : ui.klass.topFive)
            if (!line->caption().isEmpty())
                lines << line->caption();
        return lines;
    }
};

struct Removal {
    const char* name;
    bool onVerdict;
    bool byKeys;
    bool keepOut;
};

struct ClassRemoval : ClassSeats, ::testing::WithParamInterface<Removal> {};

TEST_P(ClassRemoval, EntfernenAsksWhomAndWhetherTheNameStaysOut)
{
    const Removal& row = GetParam();
    if (row.onVerdict)
        ASSERT_NO_FATAL_FAILURE(toVerdict());
    else
        ui.klass.players->setCurrentRow(1); // Bert
    Image* opener = row.onVerdict ? ui.klass.verdictRemoveButton : ui.klass.removeButton;
    const Screen beneath = ui.screens->current();
    if (row.byKeys)
        ASSERT_NO_FATAL_FAILURE(pressByKeys(opener));
    else
        ASSERT_TRUE(clickLikePlayer(opener));
    ASSERT_EQ(ui.screens->current(), Screen::ClassRemove);
    EXPECT_EQ(ui.window->focusWidget(), ui.klass.removalList); // the panel takes the keys
    QListWidget* list = ui.klass.removalList;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), row.onVerdict ? 0 : 1); // the lobby's choice, else the first
    // Esc leaves it with nobody removed; opened again, the choice is made.
    press(Qt::Key_Escape);
    ASSERT_EQ(ui.screens->current(), beneath);
    EXPECT_EQ(room.players().size(), 3u);
    ASSERT_TRUE(clickLikePlayer(opener));
    list->setCurrentRow(1);
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("Bert"));
    Image* choice = row.keepOut ? ui.klass.banButton : ui.klass.removeOnlyButton;
    if (row.byKeys)
        ASSERT_NO_FATAL_FAILURE(pressByKeys(choice));
    else
        ASSERT_TRUE(clickLikePlayer(choice));
    ASSERT_EQ(ui.screens->current(), beneath);
    EXPECT_EQ(ui.notice->text(), row.keepOut ? QStringLiteral("Ausgesperrt: Bert") : QStringLiteral("Entfernt: Bert"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Cem")}));
    EXPECT_FALSE(phones[QStringLiteral("Bert")]->waitFor(QStringLiteral("removed")).isEmpty());
    if (row.onVerdict)
        EXPECT_EQ(fiveBest(), (QStringList{QStringLiteral("1. Anna – 60 Punkte (+60)"), QStringLiteral("1. Cem – 60 Punkte (+60)")}));
    PhoneClient again(room.port());
    again.join(room.roomCode(), QStringLiteral("Bert"));
    if (row.keepOut)
        EXPECT_EQ(again.waitFor(QStringLiteral("refused")).value("reason").toString(), "Mit diesem Namen geht es nicht mehr.");
    else
        EXPECT_FALSE(again.waitFor(QStringLiteral("welcome")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Klassenquiz, ClassRemoval,
                         ::testing::Values(Removal{"LobbyClickRemove", false, false, false},
                                           Removal{"LobbyKeysKeepOut", false, true, true},
                                           Removal{"VerdictClickKeepOut", true, false, true},
                                           Removal{"VerdictKeysRemove", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pupil on another device types the name of a seat whose phone is gone: the host is asked on
// the lobby, the round and the verdict alike; J lets the device in with the seat's points, N
// does not. The name alone never takes the seat.
struct Return {
    const char* name;
    Screen where;
    bool letIn;
};

struct ClassReturn : ClassSeats, ::testing::WithParamInterface<Return> {};

TEST_P(ClassReturn, TheHostLetsAPupilsOtherDeviceBackIntoTheSeatWithOneKey)
{
    const Return& row = GetParam();
    if (row.where != Screen::ClassLobby) {
        ASSERT_NO_FATAL_FAILURE(toVerdict());
        if (row.where == Screen::ClassQuestion)
            press(Qt::Key_Return); // "Weiter": round 2
        ASSERT_EQ(ui.screens->current(), row.where);
    }
    const int points = room.players().front().points;
    ASSERT_NO_FATAL_FAILURE(dropped(QStringLiteral("Anna")));
    EXPECT_FALSE(ui.screens->shows(ui.klass.returning));
    PhoneClient other(room.port());
    other.join(room.roomCode(), QStringLiteral("anna"));
    ASSERT_FALSE(other.waitFor(QStringLiteral("asked")).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.screens->shows(ui.klass.returning); }, 5000));
    EXPECT_EQ(ui.klass.returningText->caption(), QStringLiteral("Anna kommt zurück?"));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("Anna kommt zurück? J: hereinlassen, N: nicht hereinlassen."));
    EXPECT_TRUE(ui.screens->shows(ui.klass.letInButton));
    press(row.letIn ? Qt::Key_J : Qt::Key_N);
    EXPECT_FALSE(ui.screens->shows(ui.klass.returning));
    EXPECT_EQ(ui.screens->current(), row.where);
    if (row.letIn) {
        EXPECT_FALSE(other.waitFor(QStringLiteral("welcome")).isEmpty());
        EXPECT_TRUE(room.players().front().connected);
        EXPECT_EQ(room.players().front().points, points);
        EXPECT_EQ(listed().front(), QStringLiteral("Anna"));
    } else {
        EXPECT_EQ(other.waitFor(QStringLiteral("refused")).value("reason").toString(),
                  "Die Lehrkraft hat dich nicht hereingelassen.");
        EXPECT_FALSE(room.players().front().connected);
    }
    EXPECT_EQ(room.players().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Klassenquiz, ClassReturn,
                         ::testing::Values(Return{"LobbyJ", Screen::ClassLobby, true},
                                           Return{"LobbyN", Screen::ClassLobby, false},
                                           Return{"RoundJ", Screen::ClassQuestion, true},
                                           Return{"VerdictJ", Screen::ClassVerdict, true},
                                           Return{"VerdictN", Screen::ClassVerdict, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
