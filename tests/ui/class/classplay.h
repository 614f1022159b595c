#pragma once
// A Klassenquiz played through the real window as the teacher plays it, with real phones
// (QWebSocket clients) on the room's real port: keys to the focused part, names that join, taps.
#include "gameplay.h"
#include "classroom.h"
#include "classview.h"
#include "phoneclient.h"
#include "roomclock.h"
#include <QTest>
#include <map>
#include <memory>

enum class Way { Click, F3, Tab };

// The window's room, its time moved a tenth at each tick of the window's clock (the test's own
// ticks and the timer's), so a test says which tenth an answer arrives at.
inline ClassRoom& onSteppedClock(ClassRoom& room)
{
    room.setClock(RoomClock::stepped());
    return room;
}

struct ClassPlay : GamePlay {
    ClassRoom& room = onSteppedClock(w.window->classRoom());
    std::map<QString, std::unique_ptr<PhoneClient>> phones;

    void press(Qt::Key key)
    {
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
    }
    // From the welcome screen to the lobby.
    void open(Way way)
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        if (way == Way::Click)
            ASSERT_TRUE(clickLikePlayer(ui.klass.startButton));
        else if (way == Way::F3)
            press(Qt::Key_F3);
        else {
            for (int i = 0; i < 12 && ui.window->focusWidget() != ui.klass.startButton; ++i)
                press(Qt::Key_Tab);
            ASSERT_EQ(ui.window->focusWidget(), ui.klass.startButton);
            press(Qt::Key_Return);
        }
        ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    }
    PhoneClient& join(const QString& name)
    {
        phones[name] = std::make_unique<PhoneClient>(room.port());
        EXPECT_TRUE(phones[name]->joinAs(room.roomCode(), name)) << name.toStdString();
        return *phones[name];
    }
    // A phone that joins and picks its team (1 to the number of teams) as it does so.
    PhoneClient& joinTeam(const QString& name, int team)
    {
        phones[name] = std::make_unique<PhoneClient>(room.port());
        PhoneClient& p = *phones[name];
        p.send({{"type", "join"}, {"code", room.roomCode()}, {"name", name}, {"team", team}});
        p.token = p.waitFor(QStringLiteral("welcome")).value("token").toString();
        EXPECT_FALSE(p.token.isEmpty()) << name.toStdString();
        return p;
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < ui.klass.players->count(); ++i)
            names << ui.klass.players->item(i)->text();
        return names;
    }
    // The phone taps the answer with this text in the room's round; waits until the room has it.
    void tap(const QString& name, const QString& text)
    {
        PhoneClient& p = *phones[name];
        const QJsonObject round = p.waitForRound(room.round());
        const std::size_t before = p.received.size();
        p.answer(room.round(), p.slotOf(round, text));
        ASSERT_FALSE(p.waitFor(QStringLiteral("taken"), before).isEmpty()) << name.toStdString();
    }
    void tickClock(int tenths)
    {
        for (int i = 0; i < tenths; ++i)
            w.window->classView().clockTick();
    }
    QString answer(int a) const { return room.currentRound().question.answers[std::size_t(a)]; }
    // After a class game, a single game as ever: round 1, its clock, its jokers, its answer.
    void expectASingleGameAsEver()
    {
        startGame();
        showQuestion();
        EXPECT_EQ(ui.play.roundNumber->caption(), QStringLiteral("1"));
        EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("60"));
        tick(10);
        EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("59"));
        EXPECT_TRUE(ui.screens->shows(ui.play.leftJoker));
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
        EXPECT_EQ(ui.screens->current(), Screen::Answered);
        EXPECT_TRUE(isColour(ui.play.answerFields[0], Colours::Green));
    }
};
