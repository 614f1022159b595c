// The info panel names the game's makers and links to nothing outside the game: a build that
// keeps the default links opens the help page beside the program and shows a mail address that
// reaches no one.
#include "gamefiles.h"
#include "testwindow.h"
#include "stagescale.h"
#include "stagescaling.h"
#include <QFile>
#include <QImage>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct InfoPanel : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
};

TEST_F(InfoPanel, TheAuthorLinesNameTheKolibrixTeam)
{
    EXPECT_EQ(ui.info.author->caption(), QStringLiteral("Das Kolibrix wurde vom Kolibrix-Team geschrieben und ist Freeware."));
    EXPECT_EQ(ui.info.copyright->caption(), QStringLiteral("(c) 2026 Kolibrix-Team"));
}

TEST_F(InfoPanel, TheDefaultHomepageIsTheHelpPageBesideTheProgram)
{
    if (!KOLIBRIX_DEFAULT_LINKS)
        GTEST_SKIP() << "built with links of its own";
    const QString link = ui.info.homepageLink->caption();
    ASSERT_TRUE(QUrl(link).isRelative()) << "a page of the game, not a place on the web";
    const QString page = findGameFile(gameFileFolders(QStringLiteral(KOLIBRIX_BUILD_FOLDER)), link);
    ASSERT_FALSE(page.isEmpty()) << "the help page lies beside the program in the build folder";
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"de\">")));
    // A page a parent or teacher reads: the game, its keys, the own questions with their format,
    // practising and the class quiz with its network, port, firewall and what is kept.
    for (const char* heading : {"Das Spiel", "Tasten", "Eigene Fragen", "Die Spalten", "Üben", "Klassenquiz",
                                "Netzwerk, Port und Firewall", "Was behalten wird", "Was gespeichert wird"})
        EXPECT_TRUE(html.contains(QStringLiteral(">%1</h").arg(QString::fromUtf8(heading)))) << heading;
    for (const char* fact : {"Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3", "8620", "8640", "ufw allow",
                             "kolibrix-verlauf.sqlite", "Beenden", "F8"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(fact))) << fact;
    EXPECT_FALSE(html.contains(QStringLiteral(" Sie "))) << "the page says du";
}

TEST_F(InfoPanel, TheDefaultMailAddressReachesNoOne)
{
    if (!KOLIBRIX_DEFAULT_LINKS)
        GTEST_SKIP() << "built with links of its own";
    // Names under .invalid can never be registered, so no stranger gets the players' mail.
    EXPECT_TRUE(ui.info.mailLink->caption().endsWith(QStringLiteral(".invalid"))) << ui.info.mailLink->caption().toStdString();
}

// The yellow focus frame of a link, 3 pixels and a dark pixel inside at window size, growing with
// the stage, leaves every letter of the link clear, in the window and at full screen.
TEST_F(InfoPanel, TheFocusFrameLeavesTheLinksLettersClear)
{
    w.window->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    ui.screens->close(Screen::Intro);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.infoButton));
    for (double scale : {1.0, 1080.0 / 457}) {
        SCOPED_TRACE(scale);
        if (scale != 1.0) // the window as it starts, then at full screen
            StageScaling::apply(w.window.get(), scale);
        const int frame = std::max(3, int(std::lround(3 * scale))) + std::max(1, int(std::lround(scale)));
        for (Label* link : {ui.info.mailLink, ui.info.homepageLink}) {
            SCOPED_TRACE(link->objectName().toStdString());
            // The letters keep the place the layout gives the link; the mark lies round it.
            EXPECT_EQ(link->textBox().size(), StageScale::pixels(link->twipsRect()).size());
            EXPECT_EQ(link->geometry(), StageScale::pixels(link->twipsRect()).adjusted(-frame, -frame, frame, frame));
            link->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(link->hasFocus());
            const QImage focused = link->grab().toImage();
            int yellowSeen = 0; // the frame is there, at the box's left edge
            for (int y = 0; y < focused.height(); ++y)
                yellowSeen += focused.pixelColor(0, y) == QColor(255, 255, 0);
            EXPECT_GT(yellowSeen, focused.height() / 2);
            link->clearFocus();
            const QImage shot = link->grab().toImage(); // where the letters stand
            int left = shot.width(), right = -1;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixelColor(x, y).lightness() > 60) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, 0) << "the link's text is painted";
            EXPECT_GE(left, frame) << "the first letter stands right of the frame";
            EXPECT_LT(right, shot.width() - frame) << "the last letter stands left of the frame";
        }
    }
    StageScaling::apply(w.window.get(), 1);
}

} // namespace
