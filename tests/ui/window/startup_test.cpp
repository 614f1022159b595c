#include "layout.h"
#include "testwindow.h"
#include <QFile>
#include <QScreen>
#include <gtest/gtest.h>
#include <set>

namespace {

int shownTitle(const Elements& ui)
{
    int shown = 0;
    for (int n = 1; n <= 8; ++n)
        if (ui.welcome.titles[std::size_t(n - 1)]->isVisibleTo(ui.stage))
            shown = shown ? -1 : n;
    return shown;
}

int welcomeText(const Elements& ui)
{
    for (std::size_t n = 0; n < Layout::WelcomeTexts.size(); ++n)
        if (ui.welcome.greeting->Caption() == Layout::WelcomeTexts[n])
            return int(n) + 1;
    return 0;
}

TEST(StartUp, EndsWithTheIntroOverAFinishedWelcomeScreen)
{
    FakeServices fakes;
    Random random(3);
    QTemporaryDir dir;
    Kolibrix window(fakes.services, random, dir.filePath(QStringLiteral("VKKolibrix.vkx")));
    const Elements& ui = window.ui;

    EXPECT_EQ(fakes.cues.played, QStringList{Cue::Intro});
    EXPECT_TRUE(ui.timers.intro->isActive());
    for (QTimer* t : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen, ui.timers.farewell})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();

    EXPECT_EQ(QPointF(ui.intro.panel->Left(), ui.intro.panel->Top()), QPointF(0, 0));
    EXPECT_TRUE(ui.intro.panel->isVisibleTo(&window));
    EXPECT_TRUE(ui.intro.logo->isVisibleTo(&window));
    EXPECT_EQ(QPointF(ui.play.categoryPanel->Left(), ui.play.categoryPanel->Top()), QPointF(0, 1680));
    EXPECT_EQ(ui.play.categoryPanel->Height(), 3735);
    EXPECT_TRUE(ui.play.categoryPanel->isVisibleTo(&window));
    EXPECT_EQ(QPointF(ui.newGame.panel->Left(), ui.newGame.panel->Top()), QPointF(0, 1680));
    // What else the intro and the welcome screen beneath it show: the screen table's test.
    EXPECT_GT(shownTitle(ui), 0);
    EXPECT_GT(welcomeText(ui), 0);
    for (Label* points : ui.highscore.points)
        EXPECT_EQ(points->Caption(), QStringLiteral("0"));
    for (Label* name : ui.highscore.names)
        EXPECT_EQ(name->Caption(), QStringLiteral("No Name"));
    EXPECT_TRUE(ui.newGame.soundBox->isChecked());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("VKKolibrix.vkx")))); // nothing written

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Das Kolibrix "));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(631, 457));
    window.showCentred();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(std::abs(window.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.geometry().center().y() - screen.center().y()), 1);
}

TEST(StartUp, TheIntroCuePlaysEvenWithTheSoundOff)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[97453564785445489451632125489]\r\n1gbjvdnbkjnbjgfdknujfgfd=0\r\n");
    f.close();
    FakeServices fakes;
    Random random(5);
    Kolibrix window(fakes.services, random, file);
    EXPECT_EQ(fakes.cues.played, QStringList{Cue::Intro});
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
        ASSERT_GT(title, 0);
        ASSERT_GT(text, 0);
        pairs.insert({title, text});
        titles.insert(title);
        texts.insert(text);
    }
    EXPECT_EQ(titles.size(), 8u);
    EXPECT_EQ(texts.size(), 8u);
    EXPECT_GT(pairs.size(), 40u); // not tied to each other
}

} // namespace
