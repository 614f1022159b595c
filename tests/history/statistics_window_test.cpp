// The statistics screen through the real window: reached from the high-score panel by a click
// and by its key, the figures and charts of a small history, a past game's Rückblick, and
// "Verlauf löschen", which asks first and leaves the high-score table alone.
#include "fixturegames.h"
#include "gamehistory.h"
#include "questionbank.h"
#include "scoresfiles.h"
#include "testwindow.h"
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct StatisticsTest : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    StatisticsScreen& s = ui.statistics;

    void SetUp() override { ui.screens->close(Screen::Intro); }

    // Anna 300 (right, right, wrong), Ben 100 (right, time out), Anna 500 (right, right, right,
    // right after a joker, wrong), in that order.
    void storeThreeGames()
    {
        GameHistory history(GameHistory::besideScoreFile(w.scoreFile()));
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 300, "RRW", 0, 0)));
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Ben"), 100, "RT", 1, 1)));
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 500, "RRRJW", 2, 2)));
    }
    void openStatistics()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
        ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
        ASSERT_TRUE(s.panel->isVisible());
    }
    QStringList figures() const
    {
        QStringList texts;
        for (Label* l : s.figures)
            texts << l->caption();
        return texts;
    }
    static std::vector<double> values(const BarChart* chart)
    {
        std::vector<double> v;
        for (const BarChart::Bar& bar : chart->bars())
            v.push_back(bar.value);
        return v;
    }
    qsizetype storedGames()
    {
        GameHistory history(GameHistory::besideScoreFile(w.scoreFile()));
        return qsizetype(history.games().size());
    }
    QString cell(int row, int column) const { return s.games->model()->index(row, column).data().toString(); }
    void press(int key) { QTest::keyClick(ui.window, Qt::Key(key)); }
};

TEST_F(StatisticsTest, TheFiguresAndChartsOfEveryGame)
{
    storeThreeGames();
    openStatistics();
    EXPECT_EQ(figures(), (QStringList{"Spiele: 3", "Gewonnen: 0", "Beste Punktzahl: 500", "Durchschnitt: 300,0",
                                      "Meist erreichte Runde: 5", "Fragen gesehen: 10 von 400"}));
    std::vector<double> shares(20, 0.0);
    shares[0] = 100;
    shares[1] = 200.0 / 3;
    shares[2] = 50;
    shares[3] = 100;
    const std::vector<double> shown = values(s.categoryChart);
    ASSERT_EQ(shown.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_NEAR(shown[i], shares[i], 0.01) << "category " << i + 1;
    EXPECT_EQ(values(s.pointsChart), (std::vector<double>{300, 100, 500}));
    EXPECT_FALSE(s.notice->isVisible());
    ASSERT_EQ(s.games->model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), QStringLiteral("01.12.2026 ") + QDateTime(QDate(2026, 12, 1), QTime(20, 2), Qt::UTC).toLocalTime().toString("HH:mm"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Anna"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("500"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("5"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("300"));
}

// The bars as the player sees them: a full category twice as tall as one of half right answers.
TEST_F(StatisticsTest, TheBarsArePaintedToTheirShare)
{
    storeThreeGames();
    openStatistics();
    const QImage shot = s.categoryChart->grab().toImage();
    const QRectF full = s.categoryChart->barRect(0); // a bar of 100 % spans the whole plot
    auto paintedHeight = [&](int index) {
        const int x = int(s.categoryChart->barRect(index).center().x());
        int height = 0;
        for (int y = int(full.top()) - 2; y < int(full.bottom()) + 2; ++y) {
            const QColor c = shot.pixelColor(x, y);
            height += c.red() > 200 && c.blue() < 60; // the bars' yellow, orange and red
        }
        return height;
    };
    const int whole = paintedHeight(0), half = paintedHeight(2), none = paintedHeight(4);
    EXPECT_GT(whole, 40);
    EXPECT_NEAR(half, whole / 2.0, 2.0);
    EXPECT_EQ(none, 0);
}

TEST_F(StatisticsTest, OneNameThatHasPlayed)
{
    storeThreeGames();
    openStatistics();
    EXPECT_EQ(s.playerChoice->count(), 3); // "Alle Spieler", Anna, Ben
    EXPECT_EQ(s.playerChoice->itemText(0), QStringLiteral("Alle Spieler"));
    s.playerChoice->setCurrentIndex(s.playerChoice->findText(QStringLiteral("Anna")));
    emit s.playerChoice->activated(s.playerChoice->currentIndex());
    EXPECT_EQ(figures(), (QStringList{"Spiele: 2", "Gewonnen: 0", "Beste Punktzahl: 500", "Durchschnitt: 400,0",
                                      "Meist erreichte Runde: 5", "Fragen gesehen: 8 von 400"}));
    EXPECT_EQ(values(s.pointsChart), (std::vector<double>{300, 500}));
    EXPECT_EQ(s.games->model()->rowCount(), 2);
}

TEST_F(StatisticsTest, ReachedByClickAndKeyAndLeftByZurueckAndEsc)
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    press(Qt::Key_S);
    EXPECT_TRUE(s.panel->isVisible());
    EXPECT_EQ(figures().first(), QStringLiteral("Spiele: 0"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(s.panel->isVisible());
    EXPECT_TRUE(ui.highscore.panel->isVisible()); // back where it was opened
    ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
    ASSERT_TRUE(clickLikePlayer(s.backButton));
    EXPECT_FALSE(s.panel->isVisible());
    EXPECT_TRUE(ui.highscore.panel->isVisible());
}

TEST_F(StatisticsTest, APastGameOpensItsRueckblick)
{
    storeThreeGames();
    openStatistics();
    s.games->setFocus();
    QTest::keyClick(s.games, Qt::Key_Return); // the newest game is chosen when the list opens
    ASSERT_TRUE(ui.review.panel->isVisible());
    EXPECT_EQ(ui.review.rounds->rowsShown(), 5);
    EXPECT_EQ(ui.review.rounds->row(0)->text(ReviewColumn::Question), QuestionBank::find(3)->Question);
    EXPECT_EQ(ui.review.rounds->row(4)->text(ReviewColumn::Question), QuestionBank::find(83)->Question);
    press(Qt::Key_Escape);
    EXPECT_FALSE(ui.review.panel->isVisible());
    EXPECT_TRUE(s.panel->isVisible()); // back on the statistics
}

TEST_F(StatisticsTest, VerlaufLoeschenAsksFirstAndLeavesTheHighscores)
{
    storeThreeGames();
    writeBytes(w.scoreFile(), "[97453564785445489451632125489]\r\n1856642134645634564897423VK1=500\r\n");
    const QByteArray scores = readBytes(w.scoreFile());
    openStatistics();
    ASSERT_TRUE(clickLikePlayer(s.clearButton));
    EXPECT_TRUE(s.confirmation->isVisible());
    EXPECT_EQ(storedGames(), 3);
    ASSERT_TRUE(clickLikePlayer(s.cancelButton));
    EXPECT_FALSE(s.confirmation->isVisible());
    EXPECT_EQ(storedGames(), 3);
    ASSERT_TRUE(clickLikePlayer(s.clearButton));
    press(Qt::Key_Escape); // Esc answers "Nein"
    EXPECT_FALSE(s.confirmation->isVisible());
    EXPECT_TRUE(s.panel->isVisible());
    ASSERT_TRUE(clickLikePlayer(s.clearButton));
    ASSERT_TRUE(clickLikePlayer(s.confirmButton));
    EXPECT_EQ(storedGames(), 0);
    EXPECT_EQ(figures().first(), QStringLiteral("Spiele: 0"));
    EXPECT_EQ(s.games->model()->rowCount(), 0);
    EXPECT_EQ(readBytes(w.scoreFile()), scores);
}

} // namespace
