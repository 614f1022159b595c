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
        if (ui.titlePictures()[std::size_t(n - 1)]->isVisibleTo(ui.Frame1))
            shown = shown ? -1 : n;
    return shown;
}

int welcomeText(const Elements& ui)
{
    for (std::size_t n = 0; n < Layout::WelcomeTexts.size(); ++n)
        if (ui.Label12->Caption() == Layout::WelcomeTexts[n])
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
    EXPECT_TRUE(ui.Timer4->isActive());
    for (QTimer* t : {ui.Timer1, ui.Timer2, ui.Timer3, ui.Timer5})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();

    EXPECT_EQ(QPointF(ui.Frame7->Left(), ui.Frame7->Top()), QPointF(0, 0));
    EXPECT_TRUE(ui.Frame7->isVisibleTo(&window));
    EXPECT_TRUE(ui.Picture3->isVisibleTo(&window));
    EXPECT_EQ(QPointF(ui.Frame2->Left(), ui.Frame2->Top()), QPointF(0, 1680));
    EXPECT_EQ(ui.Frame2->Height(), 3735);
    EXPECT_TRUE(ui.Frame2->isVisibleTo(&window));
    EXPECT_EQ(QPointF(ui.Frame3->Left(), ui.Frame3->Top()), QPointF(0, 1680));
    EXPECT_FALSE(ui.Frame3->isVisibleTo(&window));
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui.Line1, ui.Line9, ui.Line16, ui.Label2, ui.Label3, ui.Label4, ui.Label5,
                                                           ui.Label6, ui.Label9, ui.Labela, ui.Labelb, ui.Labelc, ui.Labeld,
                                                           ui.Image30, ui.Image28, ui.Image29, ui.Picture1, ui.Picture2})
        EXPECT_FALSE(hidden->isVisibleTo(&window)) << hidden->objectName().toStdString();
    for (QWidget* shown : std::initializer_list<QWidget*>{ui.Image22, ui.Image23, ui.Image25, ui.Image26, ui.Image34, ui.Label49, ui.Image21})
        EXPECT_TRUE(shown->isVisibleTo(&window)) << shown->objectName().toStdString();
    EXPECT_GT(shownTitle(ui), 0);
    EXPECT_GT(welcomeText(ui), 0);
    for (Label* points : ui.lblPunkte)
        EXPECT_EQ(points->Caption(), QStringLiteral("0"));
    for (Label* name : ui.lblName)
        EXPECT_EQ(name->Caption(), QStringLiteral("No Name"));
    EXPECT_TRUE(ui.Check1->isChecked());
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
    EXPECT_FALSE(window.ui.Check1->isChecked());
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
