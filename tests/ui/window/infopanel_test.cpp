// The info panel names the game's makers and links to nothing outside the game: a build that
// keeps the default links opens the help page beside the program and shows a mail address that
// reaches no one.
#include "gamefiles.h"
#include "testwindow.h"
#include <QFile>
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
    EXPECT_TRUE(file.readAll().contains("<html lang=\"de\">"));
}

TEST_F(InfoPanel, TheDefaultMailAddressReachesNoOne)
{
    if (!KOLIBRIX_DEFAULT_LINKS)
        GTEST_SKIP() << "built with links of its own";
    // Names under .invalid can never be registered, so no stranger gets the players' mail.
    EXPECT_TRUE(ui.info.mailLink->caption().endsWith(QStringLiteral(".invalid"))) << ui.info.mailLink->caption().toStdString();
}

} // namespace
