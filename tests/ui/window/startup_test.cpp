/*
 * Checks the state a newly built window is in: the cue played, the timers, the panels, the texts
 * and the position on the screen. Each test constructs the window from fake services, a seeded
 * generator and a file path in a temporary folder, so saved settings come into play only where a
 * test writes that file first. Two helpers reduce the title picture and the welcome text to
 * numbers from 1 to 8, which the last test collects over many seeds.
 */
#include "testwindow.h"
#include <QFile>
#include <QScreen>
#include <gtest/gtest.h>
#include <set>

namespace {

// Gives the number of the one title shown, 0 if there is none and -1 if there are several. With
// titles 3 and 5 shown, n = 3 sets 3 and n = 5 turns it into -1; a further one keeps -1, since
// that counts as true as well. isVisibleTo() asks about the state below the stage, so it also
// answers before the window is on the screen.
int shownTitle(const Elements& ui)
{
    int shown = 0;
    for (int n = 1; n <= 8; ++n)
        if (ui.welcome.titles[std::size_t(n - 1)]->isVisibleTo(ui.stage))
            shown = shown ? -1 : n;
    return shown;
}

// The eight welcome texts, word for word.
const char* const WelcomeTexts[] = {
    "Willkommen, du willst also versuchen das Fennobrax zu lösen. Viel Glück!!!",
    "Willkommen, du willst also das schwerste Quiz deines Lebens spielen? Kein Problem, aber denk dran die ersten 10 Fragen sind die Leichten. Viel Spaß!!!",
    "Herzlich Willkommen. Ich wünsch dir viel Glück beim Spiel, denn das wirst du brauchen. Viel Glück :-)",
    "Willkommen, um dieses Quiz zu lösen, brauchst du reichlich Allgemeinwissen, ohne dieses hast du keine Chance.",
    "Willkommen, ich wünsch dir viel Spaß beim Spiel und die erste Frage schaffst du schon oder?",
    "Herzlich Willkommen, das Quiz ist zum Teil sehr schwer. Die erste Hälfte kann man schaffen, die Zweite nicht unbedingt und das ist auch gut so!",
    "Herzlich Willkommen. Diese Quiz hat es in sich und besonders die letzten 10 Fragen.",
    "Willkommen beim schwersten Quiz was du jemals gespielt hast. Wer das Quiz schafft hat sehr viel Glück gehabt oder ist ein Genie!!!",
};

// Gives 1 to 8 for an exact match and 0 for a caption that is none of the texts, so a single
// changed character is enough to fail the callers' check for more than 0.
int welcomeText(const Elements& ui)
{
    for (int n = 0; n < 8; ++n)
        if (ui.welcome.greeting->caption() == QString::fromUtf8(WelcomeTexts[n]))
            return n + 1;
    return 0;
}

TEST(StartUp, EndsWithTheIntroOverAFinishedWelcomeScreen)
{
    FakeServices fakes;
    Random random(3);
    QTemporaryDir dir;
    // Declared last, the window is destroyed first, while the services, the generator and the
    // folder it was given still exist. The folder is new and empty, so the scores, names and sound
    // setting checked below are those of a start without a file.
    Kolibrix window(fakes.services, random, dir.filePath(QStringLiteral("VKKolibrix.vkx")));
    const Elements& ui = window.ui;

    EXPECT_EQ(fakes.cues.played, QStringList{Cue::Intro});
    EXPECT_TRUE(ui.timers.intro->isActive());
    for (QTimer* t : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen, ui.timers.farewell})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();

    EXPECT_EQ(QPointF(ui.intro.panel->twipsLeft(), ui.intro.panel->twipsTop()), QPointF(0, 0));
    EXPECT_TRUE(ui.intro.panel->isVisibleTo(&window));
    EXPECT_TRUE(ui.intro.logo->isVisibleTo(&window));
    EXPECT_EQ(QPointF(ui.play.categoryPanel->twipsLeft(), ui.play.categoryPanel->twipsTop()), QPointF(0, 1680));
    EXPECT_EQ(ui.play.categoryPanel->twipsHeight(), 3735);
    EXPECT_TRUE(ui.play.categoryPanel->isVisibleTo(&window));
    EXPECT_EQ(QPointF(ui.newGame.panel->twipsLeft(), ui.newGame.panel->twipsTop()), QPointF(0, 1680));
    // What else the intro and the welcome screen beneath it show: the screen table's test.
    EXPECT_GT(shownTitle(ui), 0);
    EXPECT_GT(welcomeText(ui), 0);
    for (Label* points : ui.highscore.points)
        EXPECT_EQ(points->caption(), QStringLiteral("0"));
    for (Label* name : ui.highscore.names)
        EXPECT_EQ(name->caption(), QStringLiteral("No Name"));
    EXPECT_TRUE(ui.newGame.soundBox->isChecked());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("VKKolibrix.vkx")))); // nothing written

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Das Kolibrix "));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(631, 457));
    window.showCentred();
    const QRect screen = window.screen()->availableGeometry();
    // One pixel of tolerance, because centres are whole pixels: a window 631 wide on a screen of
    // 1280 leaves 649 to share out, which cannot be halved evenly.
    EXPECT_LE(std::abs(window.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.geometry().center().y() - screen.center().y()), 1);
}

// The five timers of the window and the intervals at which they pace the game.
struct TimerCase {
    const char* name;
    // A pointer to a member, so the table can be written before a window exists; c.timer then
    // picks the field out of that window's timers.
    QTimer* Timers::*timer;
    int intervalMs;
};

TEST(StartUp, EveryTimerRunsAtTheGamesInterval)
{
    const TimerCase cases[] = {
        {"Timer1", &Timers::transition, 1400}, // between rounds
        {"Timer2", &Timers::clock, 100},       // the question clock, a tenth of a second
        {"Timer3", &Timers::endScreen, 2500},  // the end of a game until the menu comes back
        {"Timer4", &Timers::intro, 1000},      // the intro's seconds
        {"Timer5", &Timers::farewell, 2000},   // the farewell
    };
    FakeServices fakes;
    Random random(3);
    QTemporaryDir dir;
    Kolibrix window(fakes.services, random, dir.filePath(QStringLiteral("VKKolibrix.vkx")));
    for (const TimerCase& c : cases) {
        const QTimer* timer = window.ui.timers.*c.timer;
        EXPECT_EQ(timer->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(timer->interval(), c.intervalMs) << c.name;
        EXPECT_FALSE(timer->isSingleShot()) << c.name;
    }
    // A coarse timer, Qt's default, may be off by 5 %, here 5 ms a tick, which could add up to 1.5
    // s over 300 ticks.
    EXPECT_EQ(window.ui.timers.clock->timerType(), Qt::PreciseTimer); // 300 ticks are 30 s
}

TEST(StartUp, TheIntroCuePlaysEvenWithTheSoundOff)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[97453564785445489451632125489]\r\n1gbjvdnbkjnbjgfdknujfgfd=0\r\n");
    // Closing flushes the text to disk, which must happen before the window is built with this
    // path.
    f.close();
    FakeServices fakes;
    Random random(5);
    Kolibrix window(fakes.services, random, file);
    EXPECT_EQ(fakes.cues.played, QStringList{Cue::Intro});
    // Without a file the box starts checked, so finding it unchecked shows that the setting was
    // really read and that the cue above played in spite of it.
    EXPECT_FALSE(window.ui.newGame.soundBox->isChecked());
}

// Title picture and welcome text are two draws of one generator: any title comes with any text.
TEST(StartUp, TitleAndWelcomeTextAreDrawnIndependently)
{
    std::set<std::pair<int, int>> pairs;
    std::set<int> titles, texts;
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        FakeServices fakes;
        Random random(seed);
        QTemporaryDir dir;
        Kolibrix window(fakes.services, random, dir.filePath(QStringLiteral("VKKolibrix.vkx")));
        const int title = shownTitle(window.ui), text = welcomeText(window.ui);
        // Stops at the first bad start, so that 0 or -1 never gets into the sets and is counted as
        // a title or text.
        ASSERT_GT(title, 0);
        ASSERT_GT(text, 0);
        pairs.insert({title, text});
        titles.insert(title);
        texts.insert(text);
    }
    EXPECT_EQ(titles.size(), 8u);
    EXPECT_EQ(texts.size(), 8u);
    // If the text followed from the title there would be only 8 pairs. Of the 64 possible, 120
    // even and independent draws reach about 54 on average, so 40 tells the two cases apart with
    // room to spare.
    EXPECT_GT(pairs.size(), 40u); // not tied to each other
}

} // namespace
