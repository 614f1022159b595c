// The end of a class game in the real window, with real phones: the joker bonus as a step of its
// own that tells why the ranking changes (Anna led after round 20, Ben's unused joker puts him
// first), then the podium with the game's cue for the end, and after that celebration the whole
// ranking.
#include "classplay.h"
#include "screenstate.h"

namespace {

// A name among the words, set apart from them (U+2068 … U+2069).
QString told(const QString& name) { return QStringLiteral("\u2068") + name + QStringLiteral("\u2069"); }

struct ClassBonus : ClassPlay {
    void SetUp() override
    {
        ClassPlay::SetUp();
        ui.newGame.soundBox->setChecked(true);
        // The clock stands: the test moves time by hand.
        QObject::connect(&room, &ClassRoom::roundStarted, ui.timers.classClock, &QTimer::stop);
        open(Way::Click);
        for (const char* name : {"Anna", "Ben", "Cem"})
            join(QString::fromLatin1(name));
    }
    // The joker, then the right answer, or the wrong one the joker left.
    void jokerThenTap(const QString& name, int side, bool right)
    {
        PhoneClient& p = *phones[name];
        ASSERT_FALSE(p.waitForRound(room.round()).isEmpty());
        const std::size_t before = p.received.size();
        p.joker(room.round(), side);
        ASSERT_FALSE(p.waitFor(QStringLiteral("joker"), before).isEmpty()) << name.toStdString();
        tap(name, right ? answer(0) : wrongAnswerLeft(name));
    }
    // The wrong answer the player's joker left on the board.
    QString wrongAnswerLeft(const QString& name) const
    {
        for (const RoomPlayer& p : room.players())
            if (p.name == name)
                for (int a = 1; a < 4; ++a)
                    if (!p.rounds[std::size_t(room.round() - 1)].removed[std::size_t(a)])
                        return answer(a);
        return QString();
    }
    // Anna spends both jokers and is right first; Ben spends one and is right a second later;
    // Cem spends both and is wrong. Rounds 3 to 20 run out of time.
    void playToTheEnd()
    {
        for (int round = 1; round <= 2; ++round) {
            press(Qt::Key_Return);
            ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
            ASSERT_NO_FATAL_FAILURE(jokerThenTap(QStringLiteral("Anna"), round - 1, true));
            ASSERT_NO_FATAL_FAILURE(jokerThenTap(QStringLiteral("Cem"), round - 1, false));
            tickClock(10);
            if (round == 1)
                ASSERT_NO_FATAL_FAILURE(jokerThenTap(QStringLiteral("Ben"), 0, true));
            else
                tap(QStringLiteral("Ben"), answer(0));
            ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
        }
        for (int round = 3; round <= 20; ++round) {
            press(Qt::Key_Return);
            tickClock(300);
        }
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
        ASSERT_TRUE(ui.klass.topFive[0]->caption().startsWith(QStringLiteral("1. Anna – ")));
        press(Qt::Key_Return);
    }
};

TEST_F(ClassBonus, TheBonusIsToldBeforeThePodiumThenTheCelebrationThenTheWholeRanking)
{
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    EXPECT_TRUE(ui.screens->shows(ui.klass.bonusText));
    EXPECT_EQ(ui.klass.bonusText->caption(), "+250 für einen Joker, den " + told("Ben") + " nicht gebraucht hat");
    EXPECT_EQ(ui.klass.bonusChange->caption(), "Platz 1: jetzt " + told("Ben") + ", vor dem Bonus " + told("Anna")
                                                   + ". Platz 2: jetzt " + told("Anna") + ", vor dem Bonus " + told("Ben") + ".");
    EXPECT_TRUE(ui.notice->text().startsWith(QStringLiteral("Joker-Bonus. +250 für einen Joker")))
        << ui.notice->text().toStdString();
    EXPECT_FALSE(ui.screens->shows(ui.klass.podiumSteps));
    EXPECT_FALSE(w.fakes.cues.played.contains(QStringLiteral("fertig.vkx")));

    press(Qt::Key_Return); // "Weiter"
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    EXPECT_EQ(w.fakes.cues.played.last(), QStringLiteral("fertig.vkx"));
    EXPECT_TRUE(ui.screens->shows(ui.klass.podiumSteps));
    EXPECT_EQ(ui.klass.podiumSteps->places(), 3);
    EXPECT_TRUE(ui.klass.podium[0]->caption().startsWith(QStringLiteral("1. Ben – ")));
    EXPECT_TRUE(ui.klass.podium[1]->caption().startsWith(QStringLiteral("2. Anna – ")));
    EXPECT_TRUE(ui.klass.podium[2]->caption().startsWith(QStringLiteral("3. Cem – ")));
    // The first stands in the middle, highest; the second left of it, the third right.
    const auto top = [](const NameLabel* l) { return l->mapTo(l->window(), QPoint()).y(); };
    const auto left = [](const NameLabel* l) { return l->mapTo(l->window(), QPoint()).x(); };
    EXPECT_LT(left(ui.klass.podium[1]), left(ui.klass.podium[0]));
    EXPECT_LT(left(ui.klass.podium[0]), left(ui.klass.podium[2]));
    EXPECT_LT(top(ui.klass.podium[0]), top(ui.klass.podium[1]));
    EXPECT_LT(top(ui.klass.podium[1]), top(ui.klass.podium[2]));
    // The celebration: the podium with the balloons, then the whole ranking in its place.
    EXPECT_TRUE(ui.screens->shows(ui.klass.balloons));
    EXPECT_FALSE(ui.screens->shows(ui.klass.ranking));
    EXPECT_EQ(ui.klass.ranking->count(), 3);
    QTest::qWait(4000);
    EXPECT_FALSE(ui.screens->shows(ui.klass.ranking)); // still celebrating
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.screens->shows(ui.klass.ranking); }, 3000));
    EXPECT_FALSE(ui.screens->shows(ui.klass.balloons));
    EXPECT_FALSE(ui.screens->shows(ui.klass.podiumSteps));
    EXPECT_TRUE(ui.klass.ranking->item(0)->text().startsWith(QStringLiteral("1. Ben – ")));
}

TEST_F(ClassBonus, WithoutAnyBonusTheEndGoesStraightToThePodium)
{
    // Everyone spends both jokers: nobody has one left for a bonus.
    for (int round = 1; round <= 2; ++round) {
        press(Qt::Key_Return);
        for (const char* name : {"Anna", "Ben", "Cem"})
            ASSERT_NO_FATAL_FAILURE(jokerThenTap(QString::fromLatin1(name), round - 1, true));
    }
    for (int round = 3; round <= 20; ++round) {
        press(Qt::Key_Return);
        tickClock(300);
    }
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    EXPECT_EQ(w.fakes.cues.played.last(), QStringLiteral("fertig.vkx"));
    EXPECT_TRUE(ui.screens->shows(ui.klass.podiumSteps));
}

} // namespace
