// Reading the Rückblick of a won game of twenty rounds, in the window and in full screen on a
// 1920 x 1080 screen, without a mouse: every word of every question comes into view, the keys
// move the choice and scroll, and the chosen round shows its four answers and the two a joker
// took away. The seed asks the bank's longest question in round 16, where the right joker is used,
// and in round 2 the one question whose answer carries an ampersand.
#include "fullscreen.h"
#include "questionbank.h"
#include "reviewlist.h"
#include "roundview.h"
#include "testwindow.h"
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t LongestInRound16 = 787;
// The four places of the answer board, top left to bottom right, in twips.
constexpr QPointF Places[] = {{600, 4320}, {4440, 4320}, {600, 5280}, {4440, 5280}};
const QColor Orange(255, 128, 0); // the game's orange, &H000080FF

// What the player saw of a round on the play screen.
struct Seen {
    QString question;
    std::array<QString, 4> byPlace; // the answers where they stood
    QStringList removed;            // the answers the joker took away
};

struct ReadingTheReview : ::testing::TestWithParam<bool> {
    TestWindow w{LongestInRound16};
    Elements& ui = w.ui;
    Game& game = w.window->game();
    std::vector<Seen> seen;

    bool fullScreen() const { return GetParam(); }
    ReviewList* list() const { return ui.review.rounds; }
    ReviewRow* row(int i) const { return list()->row(i); }
    void press(Qt::Key key) { QTest::keyClick(w.window.get(), key); }

    void SetUp() override
    {
        ui.screens->close(Screen::Intro);
        if (fullScreen()) {
            ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080)) << "run on the 1920 x 1080 screen";
            press(Qt::Key_F8);
            ASSERT_EQ(w.window->geometry(), QRect(0, 0, 1920, 1080));
        }
        ASSERT_NO_FATAL_FAILURE(winWithJokersInRounds5And16());
        w.window->rounds().endScreenTick();
        press(Qt::Key_R);
        ASSERT_TRUE(ui.review.panel->isVisible());
        ASSERT_EQ(list()->rowsShown(), 20);
    }

    Label* fieldAt(QPointF place) const
    {
        for (Label* field : ui.play.answerFields)
            if (QPointF(field->twipsLeft(), field->twipsTop()) == place)
                return field;
        return nullptr;
    }
    void showQuestion()
    {
        for (int i = 0; i < 3 && !game.questionOpen(); ++i)
            game.transitionTick();
        ASSERT_TRUE(game.questionOpen());
    }
    void winWithJokersInRounds5And16()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        ui.newGame.nameBox->setText(QStringLiteral("Anna"));
        ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
        for (int round = 1; round <= 20; ++round) {
            ASSERT_NO_FATAL_FAILURE(showQuestion());
            Seen s{ui.play.questionText->shownText(), {}, {}};
            for (std::size_t p = 0; p < 4; ++p)
                s.byPlace[p] = fieldAt(Places[p])->shownText();
            if (round == 5 || round == 16)
                ASSERT_TRUE(clickLikePlayer(round == 5 ? ui.play.leftJoker : ui.play.rightJoker));
            for (std::size_t p = 0; p < 4; ++p)
                if (!fieldAt(Places[p])->isVisible())
                    s.removed << s.byPlace[p];
            seen.push_back(s);
            ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0])); // A is right
        }
    }

    // Turns the wheel over the middle of the list, by notches: up is positive.
    void wheel(int notches)
    {
        QWidget* under = widgetUnderPointer(list());
        const QPoint at = under->mapFrom(list(), list()->rect().center());
        QWheelEvent e(at, under->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: a turn that the widget under the pointer leaves goes to its parents.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(under, &e); // sendEvent would make it one of the program's own
    }
    // The part of a laid-out line of the row that the player cannot see.
    static QRegion hidden(const ReviewRow* r, const QRectF& glyphs) { return QRegion(glyphs.toAlignedRect()) - r->visibleRegion(); }
    bool wholeInView(const ReviewRow* r) const { return (QRegion(r->rect()) - r->visibleRegion()).isEmpty(); }
    // The first orange pixel of the scroll bar from its top, in parts of its height.
    static double handleAt(QScrollBar* bar)
    {
        const QImage shot = bar->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(shot.width() / 2, y) == Orange)
                return double(y) / shot.height();
        return -1;
    }
};

std::string caseName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "FullScreen1920x1080" : "Window"; }

TEST_P(ReadingTheReview, EveryWordOfEveryQuestionIsInViewOnceTheKeysHaveChosenItsRow)
{
    int longest = 0;
    for (const QuestionEntry& entry : QuestionBank::all())
        longest = std::max(longest, int(entry.Question.size()));
    ASSERT_EQ(seen[15].question.size(), longest) << "round 16 asks the bank's longest question";
    EXPECT_FALSE(wholeInView(row(19))) << "twenty rounds do not fit without scrolling";

    press(Qt::Key_Home);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        if (i > 0)
            press(Qt::Key_Down);
        ASSERT_EQ(list()->chosen(), i);
        const ReviewRow* r = row(i);
        EXPECT_TRUE(wholeInView(r));
        const std::vector<WrappedText::Line> lines = r->lines(ReviewColumn::Question);
        const std::vector<WrappedText::Line> answer = r->lines(ReviewColumn::Chosen);
        ASSERT_FALSE(answer.empty());
        QString read; // line by line, as laid out: together they hold the question whole
        for (const WrappedText::Line& line : lines) {
            read += line.text;
            EXPECT_TRUE(hidden(r, line.glyphs).isEmpty()) << line.text.toStdString();
            EXPECT_LT(line.glyphs.right(), answer.front().glyphs.left()) << "runs into the answer: " << line.text.toStdString();
        }
        EXPECT_EQ(read, seen[std::size_t(i)].question);
        // A screen reader hears the question whole, as before.
        EXPECT_TRUE(r->accessibleName().contains(seen[std::size_t(i)].question));
    }
    EXPECT_GT(row(15)->lines(ReviewColumn::Question).size(), 1u); // the longest needs more than a line
}

TEST_P(ReadingTheReview, TheKeysMoveTheChoiceAndTheListScrollsWithIt)
{
    QScrollBar* bar = list()->scrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(wholeInView(row(0)));
    EXPECT_NEAR(handleAt(bar), 0, 0.02); // the handle at the top of its groove
    const struct { Qt::Key key; int from, to; } steps[] = {
        {Qt::Key_Down, 0, 1}, {Qt::Key_Up, 1, 0},    {Qt::Key_Up, 0, 0}, {Qt::Key_End, 0, 19}, {Qt::Key_Down, 19, 19},
        {Qt::Key_Up, 19, 18},  {Qt::Key_Home, 18, 0}, {Qt::Key_Down, 0, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        ASSERT_EQ(list()->chosen(), step.from);
        press(step.key);
        EXPECT_EQ(list()->chosen(), step.to);
        EXPECT_TRUE(wholeInView(row(step.to)));
    }
    press(Qt::Key_End);
    EXPECT_FALSE(wholeInView(row(0)));
    EXPECT_GT(handleAt(bar), 0.3); // the handle has come down with the rows
    // A page up goes to the top of what is in view, the first row seen whole, and a page down
    // from there back to the last.
    int firstWhole = 0;
    while (!wholeInView(row(firstWhole)))
        ++firstWhole;
    press(Qt::Key_PageUp);
    EXPECT_EQ(list()->chosen(), firstWhole);
    EXPECT_LT(firstWhole, 18);
    EXPECT_TRUE(wholeInView(row(firstWhole)));
    press(Qt::Key_PageDown);
    EXPECT_EQ(list()->chosen(), 19);
    press(Qt::Key_PageUp);
    press(Qt::Key_PageUp);
    press(Qt::Key_PageUp);
    EXPECT_EQ(list()->chosen(), 0);
    EXPECT_TRUE(wholeInView(row(0)));
    // R over the open panel does nothing; Esc is still its "zurück".
    press(Qt::Key_R);
    EXPECT_TRUE(ui.review.panel->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(ui.review.panel->isVisible());
}

TEST_P(ReadingTheReview, TheWheelScrollsTheRowsUnderThePointer)
{
    for (int i = 0; i < 30 && !wholeInView(row(19)); ++i)
        wheel(-1);
    EXPECT_TRUE(wholeInView(row(19)));
    EXPECT_FALSE(wholeInView(row(0)));
    EXPECT_EQ(list()->chosen(), 0); // scrolling leaves the choice as it was
    for (int i = 0; i < 30 && !wholeInView(row(0)); ++i)
        wheel(+1);
    EXPECT_TRUE(wholeInView(row(0)));
}

TEST_P(ReadingTheReview, TheChosenRoundShowsItsFourAnswersAndTheTwoTheJokerTookAway)
{
    ReviewDetails* details = ui.review.details;
    EXPECT_EQ(details->answersByPlace(), seen[0].byPlace); // round 1 is chosen as the list opens
    ASSERT_TRUE(seen[1].byPlace[0].contains(u'&') || seen[1].byPlace[1].contains(u'&') || seen[1].byPlace[2].contains(u'&')
                || seen[1].byPlace[3].contains(u'&'))
        << "round 2 asks the question whose answer has an ampersand";
    // Round 16 by a click, once the wheel has brought it into view; the others by the keys.
    for (int i = 0; i < 30 && !wholeInView(row(15)); ++i)
        wheel(-1);
    ASSERT_TRUE(clickLikePlayer(row(15)));
    const struct { int round; bool joker; std::function<void()> choose; } rounds[] = {
        {16, true, [] {}},
        {5, true, [this] { for (int i = 0; i < 11; ++i) press(Qt::Key_Up); }},
        {6, false, [this] { press(Qt::Key_Down); }},
        {2, false, [this] { press(Qt::Key_Home); press(Qt::Key_Down); }},
    };
    for (const auto& c : rounds) {
        SCOPED_TRACE(c.round);
        c.choose();
        const Seen& s = seen[std::size_t(c.round - 1)];
        ASSERT_EQ(list()->chosen(), c.round - 1);
        ASSERT_EQ(s.removed.size(), c.joker ? 2 : 0);
        EXPECT_EQ(details->answersByPlace(), s.byPlace);
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_EQ(details->removedAt(int(p)), s.removed.contains(s.byPlace[p])) << p;
        if (c.joker) {
            const QString named = QStringLiteral("Der Joker nahm „%1“ und „%2“ weg.");
            EXPECT_TRUE(details->note().contains(named.arg(s.removed[0], s.removed[1])) || details->note().contains(named.arg(s.removed[1], s.removed[0])))
                << details->note().toStdString();
        } else {
            EXPECT_FALSE(details->note().contains(QStringLiteral("Joker"))) << details->note().toStdString();
        }
        EXPECT_TRUE(details->accessibleName().contains(details->note()));
        EXPECT_TRUE(details->isVisible());
        EXPECT_EQ(widgetUnderPointer(details), details); // beneath the list, not under it
    }
}

// Every look starts at the top with round 1 chosen, though the last one was left at round 20:
// the last game's by R, and a past game's from Statistik.
TEST_P(ReadingTheReview, EachLookOpensAtTheTopWithRoundOneChosen)
{
    const auto expectTopWithRoundOne = [this](const char* look) {
        SCOPED_TRACE(look);
        EXPECT_EQ(list()->chosen(), 0);
        EXPECT_TRUE(wholeInView(row(0)));
        EXPECT_EQ(list()->scrollBar()->value(), 0);
        EXPECT_NEAR(handleAt(list()->scrollBar()), 0, 0.02);
        EXPECT_TRUE(ui.review.details->caption().startsWith(QStringLiteral("Runde 1 · ")))
            << ui.review.details->caption().toStdString();
    };
    expectTopWithRoundOne("first look");
    const auto scrollDownAndLeave = [this] {
        press(Qt::Key_End);
        ASSERT_FALSE(wholeInView(row(0)));
        press(Qt::Key_Escape);
        ASSERT_FALSE(ui.review.panel->isVisible());
    };
    scrollDownAndLeave();
    press(Qt::Key_R);
    expectTopWithRoundOne("again by R");
    scrollDownAndLeave();
    for (int look = 1; look <= 2; ++look) {
        SCOPED_TRACE(look);
        if (look == 1) {
            ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
            press(Qt::Key_S);
        }
        ASSERT_TRUE(ui.statistics.panel->isVisible());
        ui.statistics.games->setFocus();
        QTest::keyClick(ui.statistics.games, Qt::Key_Return); // the game just won, the newest
        ASSERT_TRUE(ui.review.panel->isVisible());
        ASSERT_EQ(list()->rowsShown(), 20);
        expectTopWithRoundOne("from Statistik");
        scrollDownAndLeave();
    }
}

INSTANTIATE_TEST_SUITE_P(Review, ReadingTheReview, ::testing::Bool(), caseName);

} // namespace
