#pragma once
// A class room open on a real port, with twenty fixed rounds (or `count`): round r asks
// "Frage r" with the right answer "Richtig r" and the wrong ones "Falsch r b", "Falsch r c",
// "Falsch r d", for the points of the round table's band r (from band 1 again after 20), each
// round in another of the eight layouts.
#include "classroom.h"
#include "phonemessage.h"
#include "phoneclient.h"
#include "random.h"
#include "roomclock.h"
#include <gtest/gtest.h>
#include <memory>

inline std::vector<ClassQuestion> fixedRounds(int count = 20)
{
    std::vector<ClassQuestion> rounds;
    for (int r = 1; r <= count; ++r) {
        ClassQuestion q;
        q.question.category = QStringLiteral("Runde %1").arg(r);
        q.question.text = QStringLiteral("Frage %1").arg(r);
        q.question.answers = {QStringLiteral("Richtig %1").arg(r), QStringLiteral("Falsch %1 b").arg(r),
                              QStringLiteral("Falsch %1 c").arg(r), QStringLiteral("Falsch %1 d").arg(r)};
        q.layout = (r - 1) % 8 + 1;
        q.band = (r - 1) % 20 + 1;
        rounds.push_back(q);
    }
    return rounds;
}

class RoomTest : public ::testing::Test {
protected:
    // The room's time moves only with the test's ticks, a tenth each.
    void SetUp() override
    {
        room.setClock(RoomClock::stepped());
        ASSERT_TRUE(room.open(fixedRounds()));
    }

    PhoneClient& phone(const QString& name)
    {
        phones.push_back(std::make_unique<PhoneClient>(room.port()));
        EXPECT_TRUE(phones.back()->openedInTime()) << name.toStdString();
        EXPECT_TRUE(phones.back()->joinAs(room.roomCode(), name)) << name.toStdString();
        return *phones.back();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            room.tick();
    }
    // Taps the answer with this text in the current round, and waits until the room has it.
    void tap(PhoneClient& p, const QString& text)
    {
        const QJsonObject round = p.waitForRound(room.round());
        ASSERT_FALSE(round.isEmpty()) << text.toStdString();
        const std::size_t before = p.received.size();
        p.answer(room.round(), p.slotOf(round, text));
        ASSERT_FALSE(p.waitFor("taken", before).isEmpty()) << text.toStdString();
    }
    const RoomPlayer player(const QString& name) const
    {
        for (const RoomPlayer& p : room.players())
            if (p.name == name)
                return p;
        return RoomPlayer();
    }

    Random random{31};
    ClassRoom room{random};
    std::vector<std::unique_ptr<PhoneClient>> phones;
};
