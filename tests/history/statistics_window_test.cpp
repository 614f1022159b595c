// The statistics screen through the real window: reached from the high-score panel by a click
// and by its key, the figures and charts of a small history, a past game's Rückblick, and
// "Verlauf löschen", which asks first and leaves the high-score table alone.
#include "fixturegames.h"
#include "gamehistory.h"
#include "questionbank.h"
#include "scoresfiles.h"
#include "stagescaling.h"
#include "testwindow.h"
#include <QAccessible>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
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
    EXPECT_EQ(figures(), (QStringList{"Spiele: 3", "Gewonnen: 0", "Beste Punktzahl: 500", "Durchschnitt: 300",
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

// The bars as the player sees them: a full category twice as tall as one of half right answers;
// a category at 0 % a red line on the axis, one never asked a grey dash and nothing red.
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
    const int whole = paintedHeight(0), half = paintedHeight(2), none = paintedHeight(4), never = paintedHeight(5);
    EXPECT_GT(whole, 40);
    EXPECT_NEAR(half, whole / 2.0, 2.0);
    EXPECT_GE(none, 1) << "0 % shows";
    EXPECT_LE(none, 3);
    EXPECT_EQ(never, 0);
    auto greyAt = [&](int index) {
        const int x = int(s.categoryChart->barRect(index).center().x());
        int grey = 0;
        for (int y = int(full.top()); y < int(full.bottom()) + 2; ++y) {
            const QColor c = shot.pixelColor(x, y);
            grey += c.red() > 100 && std::abs(c.red() - c.blue()) < 20 && std::abs(c.red() - c.green()) < 20;
        }
        return grey;
    };
    EXPECT_GE(greyAt(5), 1) << "a category never asked shows its dash";
    EXPECT_EQ(greyAt(4), greyAt(0)) << "a category asked has no dash";
}

// A set played alone and in a class is one set to choose, whichever kind of game came first;
// choosing it shows both kinds of its games.
TEST_F(StatisticsTest, ASetPlayedInBothKindsOfGameIsOfferedOnce)
{
    {
        GameHistory history(GameHistory::besideScoreFile(w.scoreFile()));
        ASSERT_TRUE(history.storeClassGame(classFixture({{QStringLiteral("Anna"), 1, 19000, "AAAAAAAAAAAAAAAAAAAA"}},
                                                        QStringLiteral("Quiz"))));
        ASSERT_TRUE(history.store(setGame(QStringLiteral("Ben"), 60, QStringLiteral("Quiz"), {QStringLiteral("Wer?")}, "RW")));
        ASSERT_TRUE(history.store(setGame(QStringLiteral("Ben"), 60, QStringLiteral("Atlas"), {QStringLiteral("Wo?")}, "W")));
        ASSERT_TRUE(history.storeClassGame(classFixture({{QStringLiteral("Cleo"), 1, 100, "BBBBBBBBBBBBBBBBBBBB"}},
                                                        QStringLiteral("Zoo"))));
    }
    openStatistics();
    QStringList offered;
    for (int i = 0; i < s.questionsChoice->count(); ++i)
        offered << s.questionsChoice->itemText(i);
    EXPECT_EQ(offered, (QStringList{"Alle Fragen", "Kolibrix-Fragen", "Atlas", "Quiz", "Zoo"}));
    s.questionsChoice->setCurrentIndex(3);
    emit s.questionsChoice->activated(3);
    EXPECT_EQ(s.games->model()->rowCount(), 2) << "the class game and the single game of Quiz";
}

// Each bar names its category under it, readable at the window's size and never cut: Kolibrix's
// own by their short words, read upright from below.
TEST_F(StatisticsTest, TheCategoryChartNamesItsCategoriesUnderTheBars)
{
    storeThreeGames();
    openStatistics();
    BarChart* chart = s.categoryChart;
    const QStringList named = {"Film", "Musik", "Gesch.", "Fußball", "Bio",  "Fun",    "PC",      "Führer.", "Geo",   "Relig.",
                               "Mensch", "F1",  "USA",    "Netz",    "Physik", "Astro", "Chemie", "Politik", "Sport", "???"};
    ASSERT_EQ(chart->bars().size(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(chart->bars()[i].label, named[i]);
        EXPECT_EQ(chart->shownLabel(i), named[i]) << "not cut";
    }
    EXPECT_GE(chart->labelPixelSize(), 9);
    const QImage shot = chart->grab().toImage();
    const QRectF last = chart->barRect(19);
    int lit = 0; // the last label's letters, painted under its bar
    for (int y = int(last.bottom()) + 2; y < shot.height(); ++y)
        for (int x = int(last.left()); x < int(last.right()); ++x)
            lit += shot.pixelColor(x, y).lightness() > 120;
    EXPECT_GT(lit, 10);
}

TEST_F(StatisticsTest, OneNameThatHasPlayed)
{
    storeThreeGames();
    openStatistics();
    EXPECT_EQ(s.playerChoice->count(), 3); // "Alle Spieler", Anna, Ben
    EXPECT_EQ(s.playerChoice->itemText(0), QStringLiteral("Alle Spieler"));
    s.playerChoice->setCurrentIndex(s.playerChoice->findText(QStringLiteral("Anna")));
    emit s.playerChoice->activated(s.playerChoice->currentIndex());
    EXPECT_EQ(figures(), (QStringList{"Spiele: 2", "Gewonnen: 0", "Beste Punktzahl: 500", "Durchschnitt: 400",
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

// The average as the game shows points: the whole part, and the tenth only when it is not zero,
// with the German decimal comma.
TEST_F(StatisticsTest, TheAverageShowsItsTenthOnlyWhenItIsNotZero)
{
    const struct { std::vector<int> points; const char* shown; } cases[] = {
        {{300, 100, 500}, "Durchschnitt: 300"},
        {{100, 101}, "Durchschnitt: 100,5"},
        {{10, 11, 11}, "Durchschnitt: 10,7"},
        {{7}, "Durchschnitt: 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        {
            GameHistory history(GameHistory::besideScoreFile(w.scoreFile()));
            ASSERT_TRUE(history.clear());
            for (std::size_t i = 0; i < c.points.size(); ++i)
                ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), c.points[i], "RW", int(i), int(i))));
        }
        openStatistics();
        EXPECT_EQ(figures().at(3), QString::fromUtf8(c.shown));
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
    }
}

// The scale ends at the largest value when that is itself a round top; else at the next one.
TEST_F(StatisticsTest, TheScaleEndsAtTheLargestValueWhenItIsRound)
{
    const struct { std::vector<double> values; double least, top; } cases[] = {
        {{100, 50, 0}, 100, 100}, // a category of right answers only
        {{400, 120}, 0, 400},
        {{1000}, 0, 1000},
        {{80, 20}, 0, 80},
        {{10}, 0, 10},
        {{56}, 0, 80},
        {{401}, 0, 800},
        {{}, 0, 4},
    };
    BarChart chart(ui.window);
    for (const auto& c : cases) {
        QList<BarChart::Bar> bars;
        for (double v : c.values)
            bars.append({v, QString(), QString()});
        chart.setBars(bars, c.least);
        EXPECT_DOUBLE_EQ(chart.maximum(), c.top) << (c.values.empty() ? 0 : c.values.front());
    }
    storeThreeGames();
    openStatistics();
    EXPECT_DOUBLE_EQ(s.categoryChart->maximum(), 100);
}

// Each category's bar says which category it is: its hint under the pointer and what a screen
// reader is told of the chart, not only its round number beneath it.
TEST_F(StatisticsTest, EachCategoryBarIsNamedOnHoverAndToTheScreenReader)
{
    storeThreeGames();
    openStatistics();
    const struct { int bar; const char* said; } bars[] = {
        {0, "Film: 100 %"}, {2, "Geschichte: 50 %"}, {4, "Biologie: 0 %"}, {5, "Fun: noch nicht gefragt"},
    };
    BarChart* chart = s.categoryChart;
    const QString description = QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description);
    for (const auto& b : bars) {
        SCOPED_TRACE(b.said);
        const QPoint at(int(chart->barRect(b.bar).center().x()), chart->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
        QCoreApplication::sendEvent(chart, &help);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), QString::fromUtf8(b.said));
        EXPECT_TRUE(description.contains(QString::fromUtf8(b.said))) << description.toStdString();
    }
    QToolTip::hideText();
}

// At twice the window's size the list's headings are as large as its rows, twice as large as
// before, like every other text of the stage.
TEST_F(StatisticsTest, TheListsHeadingsGrowWithTheStage)
{
    storeThreeGames();
    openStatistics();
    QHeaderView* heading = s.games->header();
    const auto headingPixels = [&] { return QFontInfo(heading->font()).pixelSize(); };
    const auto rowPixels = [&] { return QFontInfo(s.games->font()).pixelSize(); };
    const int before = headingPixels();
    const int headingHeight = heading->sizeHint().height();
    StageScaling::apply(ui.window, 2.0);
    const int after = headingPixels(), grownHeight = heading->sizeHint().height(), rows = rowPixels();
    StageScaling::apply(ui.window, 1.0);
    EXPECT_NEAR(after, 2 * before, 2);
    EXPECT_EQ(after, rows);
    EXPECT_GE(grownHeight, headingHeight * 17 / 10);
}

// "Verlauf löschen"'s question stands whole on one line, over the buttons beneath it and inside
// its panel, in the window and at full screen: nothing lies over its words, nothing is cut.
TEST_F(StatisticsTest, TheQuestionOfVerlaufLoeschenStandsWholeOverTheButtons)
{
    storeThreeGames();
    openStatistics();
    ASSERT_TRUE(clickLikePlayer(s.clearButton));
    Label* question = s.confirmationText;
    for (double scale : {1.0, 1080.0 / 457, 1024.0 / 457}) {
        SCOPED_TRACE(scale);
        StageScaling::apply(ui.window, scale);
        const QRect box = question->rect();
        const QRect words = QFontMetrics(question->font()).boundingRect(box, question->textFlags(), question->shownText());
        EXPECT_TRUE(box.contains(words)) << words.width() << "x" << words.height() << " in " << box.width() << "x" << box.height();
        EXPECT_LE(words.height(), 2 * QFontMetrics(question->font()).height()) << "one line";
        const QRect onPanel(question->mapTo(s.panel, words.topLeft()), words.size());
        EXPECT_TRUE(s.panel->rect().contains(onPanel));
        for (int x = onPanel.left(); x <= onPanel.right(); x += 3)
            for (int y = onPanel.top(); y <= onPanel.bottom(); y += 3) {
                const QWidget* top = s.panel->childAt(x, y);
                ASSERT_TRUE(top == question || top == s.confirmation)
                    << x << "," << y << ": " << (top ? top->objectName().toStdString() : "nothing");
            }
    }
    StageScaling::apply(ui.window, 1.0);
}

// "Verlauf löschen" asks with its own name; the focus goes to "Ja", Tab reaches "Ja" and "Nein",
// and the screen reader reads the question and both answers in that order.
TEST_F(StatisticsTest, TheQuestionOfVerlaufLoeschenIsReadAndReachedByTab)
{
    ui.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui.window));
    storeThreeGames();
    openStatistics();
    const auto focused = [this] {
        QWidget* f = ui.window->focusWidget();
        return f && f != ui.window ? QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    const auto tab = [&](Qt::KeyboardModifiers mod) {
        QWidget* f = ui.window->focusWidget();
        QTest::keyClick(f ? f : ui.window, Qt::Key_Tab, mod);
        return focused();
    };
    ASSERT_TRUE(clickLikePlayer(s.clearButton));
    EXPECT_EQ(focused(), QStringLiteral("Ja"));
    QAccessibleInterface* question = QAccessible::queryAccessibleInterface(s.confirmation);
    EXPECT_EQ(question->text(QAccessible::Name), QStringLiteral("Verlauf löschen"));
    QStringList read;
    for (int i = 0; i < question->childCount(); ++i)
        read << question->child(i)->text(QAccessible::Name);
    EXPECT_EQ(read, (QStringList{"Alle Spiele aus dem Verlauf löschen? Die Highscore bleibt.", "Ja", "Nein"}));
    QStringList stops; // the buttons under the question are not reached
    for (int i = 0; i < 7; ++i)
        stops << tab(Qt::NoModifier);
    EXPECT_EQ(stops, (QStringList{"Nein", "zurück", "Alle Spieler", "Alle Fragen", "Richtige Antworten je Kategorie",
                                  "Vergangene Spiele", "Ja"}));
    EXPECT_EQ(tab(Qt::ShiftModifier), QStringLiteral("Vergangene Spiele"));
    EXPECT_EQ(tab(Qt::NoModifier), QStringLiteral("Ja"));
    QTest::keyClick(ui.window->focusWidget(), Qt::Key_Escape); // "Nein"
    EXPECT_FALSE(s.confirmation->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("Verlauf löschen")) << "back on the button that asked";
    QTest::keyClick(ui.window->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(s.confirmation->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("Ja"));
    QTest::keyClick(ui.window->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(storedGames(), 0);
    EXPECT_EQ(focused(), QStringLiteral("Alle Spieler")) << "the emptied history has nothing to clear: the panel's first part";
}

// The points' scale at twice the window's size, up to 2000: its numbers are written whole, as the
// game writes points, and stand inside the chart; none runs off its left edge.
TEST_F(StatisticsTest, TheScalesNumbersStandWholeInsideTheChart)
{
    {
        GameHistory history(GameHistory::besideScoreFile(w.scoreFile()));
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 1800, "RRW")));
    }
    openStatistics();
    StageScaling::apply(ui.window, 2.0);
    ASSERT_DOUBLE_EQ(s.pointsChart->maximum(), 2000);
    const QImage shot = s.pointsChart->grab().toImage();
    StageScaling::apply(ui.window, 1.0);
    int atTheEdge = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < 2; ++x)
            atTheEdge += shot.pixelColor(x, y).lightness() > 60;
    EXPECT_EQ(atTheEdge, 0) << "a number of the scale is cut at the chart's left edge";
}

} // namespace
