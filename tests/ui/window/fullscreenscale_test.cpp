// Full screen on today's screens: the stage grows evenly to the largest size that fits, centred,
// and a click or a pointer move at the place where the player sees an element reaches it. Run
// once per screen size (see CMakeLists.txt): each run finds its screen in the table.
#include "fullscreen.h"
#include "navigation.h"
#include "roundview.h"
#include "testwindow.h"
#include <QComboBox>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The stage is 631 x 457 pixels at scale 1; the stage panel in it is 625 x 449 and is centred.
// scale = min(width / 631, height / 457); stage = round(625 x scale) x round(449 x scale) at
// round(width / 2 - 312.5 x scale), round(height / 2 - 224.5 x scale).
struct ScreenCase {
    QSize screen;
    double scale;
    QRect stage;
};
const ScreenCase Screens[] = {
    {{1920, 1080}, 1080.0 / 457, {221, 9, 1477, 1061}},  // 2.3632: the height fills
    {{1280, 1024}, 1280.0 / 631, {6, 57, 1268, 911}},    // 2.0285: the width fills
    {{3840, 2160}, 2160.0 / 457, {443, 19, 2954, 2122}}, // 4.7265: the height fills
};

const ScreenCase* caseOfThisScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const ScreenCase& c : Screens)
        if (c.screen == screen)
            return &c;
    return nullptr;
}

struct FullScreenScale : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    Game& game = w.window->game();
    const ScreenCase* screen = caseOfThisScreen();

    void SetUp() override
    {
        ASSERT_NE(screen, nullptr) << "run on a screen of the table";
        ui.screens->close(Screen::Intro);
        QTest::keyClick(w.window.get(), Qt::Key_F8);
        ASSERT_EQ(w.window->fullScreen().mode(), 1);
    }
    // Where the player sees the point (x, y) of the stage, in twips.
    QPoint onScreen(double x, double y) const
    {
        return screen->stage.topLeft() + QPointF(x / 15 * screen->scale, y / 15 * screen->scale).toPoint();
    }
    QWidget* under(QPoint p) const { return w.window->childAt(p); }
    void clickAt(QPoint p)
    {
        QWidget* hit = under(p);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(w.window.get(), p));
    }
    void moveTo(QPoint p)
    {
        QWidget* hit = under(p);
        ASSERT_NE(hit, nullptr);
        const QPoint local = hit->mapFrom(w.window.get(), p);
        QMouseEvent move(QEvent::MouseMove, local, hit->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hit, &move);
    }
    void openQuestion()
    {
        w.window->navigation().openNewGame();
        w.window->rounds().startGame();
        for (int i = 0; i < 3 && !game.questionOpen(); ++i)
            game.transitionTick();
        ASSERT_TRUE(game.questionOpen());
    }
};

TEST_F(FullScreenScale, TheStageFillsTheScreenCentredOnBlack)
{
    EXPECT_EQ(w.window->geometry(), QRect(QPoint(0, 0), screen->screen));
    EXPECT_EQ(ui.stage->geometry(), screen->stage);
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    EXPECT_EQ(ui.stage->geometry(), QRect(0, 0, 625, 449)); // back in a window at scale 1
    EXPECT_EQ(ui.welcome.startButton->geometry(), QRect(248, 368, 132, 67));
}

// Each case: what is on the screen, the centre of the element in the stage's twips, pointer move
// or click there, and what the player then sees.
struct HitCase {
    const char* what;
    std::function<void(FullScreenScale&)> before;
    double x, y;
    bool click;
    std::function<bool(FullScreenScale&)> reached;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

const HitCase Hits[] = {
    {"Start opens the new-game panel", {}, 3720 + 990, 5520 + 502.5, true,
     [](FullScreenScale& t) { return t.ui.newGame.panel->isVisible(); }},
    {"Regeln opens the rules", {}, 7680 + 690, 5520 + 247.5, true,
     [](FullScreenScale& t) { return t.ui.rules.panel->isVisible(); }},
    {"the name box clears its placeholder", [](FullScreenScale& t) { t.w.window->navigation().openNewGame(); },
     5400 + 1867.5, 1680 + 3120 + 187.5, true, [](FullScreenScale& t) { return t.ui.newGame.nameBox->text().isEmpty(); }},
    {"the top-left answer answers", [](FullScreenScale& t) { t.openQuestion(); }, 600 + 1567.5, 4320 + 187.5, true,
     [](FullScreenScale& t) { return !t.game.questionOpen(); }},
    {"the left joker is used", [](FullScreenScale& t) { t.openQuestion(); }, 120 + 570, 6000 + 307.5, true,
     [](FullScreenScale& t) { return t.game.jokerSpent(Game::Left); }},
    {"the bottom-right answer lights up", [](FullScreenScale& t) { t.openQuestion(); }, 4440 + 1567.5, 5280 + 187.5, false,
     [](FullScreenScale& t) {
         for (Label* field : t.ui.play.answerFields)
             if (field->twipsLeft() == 4440 && field->twipsTop() == 5280)
                 return field->backColor() == QColor(0xFF, 0xC0, 0x80);
         return false;
     }},
    {"the homepage link lights up", [](FullScreenScale& t) { t.w.window->navigation().openInfo(); },
     3360 + 2047.5, 1680 + 3720 + 187.5, false,
     [](FullScreenScale& t) { return t.ui.info.homepageLink->foreColor() == QColor(0x00, 0x00, 0xFF); }},
};

struct ScaledHit : FullScreenScale, ::testing::WithParamInterface<HitCase> {};

TEST_P(ScaledHit, APointerAtTheElementsScaledCentreReachesIt)
{
    const HitCase& hit = GetParam();
    if (hit.before)
        hit.before(*this);
    const QPoint p = onScreen(hit.x, hit.y);
    if (hit.click)
        clickAt(p);
    else
        moveTo(p);
    EXPECT_TRUE(hit.reached(*this)) << hit.what;
}

INSTANTIATE_TEST_SUITE_P(FullScreen, ScaledHit, ::testing::ValuesIn(Hits));

} // namespace
namespace {

// Where the arrow of a choice box is painted: the white pixels of the box's right end, as wide as
// the box is high (its text is white too, but stands left of it).
QRect arrowPainted(QComboBox* box)
{
    const QImage image = box->grab().toImage();
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - image.height(); x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                painted |= QRect(x, y, 1, 1);
        }
    return painted;
}

// A choice box's arrow grows with the stage as the box and its text do, so that it is still
// seen at full screen; in the window it is as large as the text's half.
TEST_F(FullScreenScale, AChoiceBoxsArrowGrowsWithTheStage)
{
    w.window->navigation().openNewGame();
    QComboBox* box = ui.newGame.questionsChoice;
    ASSERT_TRUE(box->isVisible());
    const QRect full = arrowPainted(box);
    const int fullWidth = box->grab().toImage().width();
    EXPECT_LT(full.right(), fullWidth - 1); // inside the box's border
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    ASSERT_EQ(w.window->fullScreen().mode(), 0);
    const QRect window = arrowPainted(box);
    ASSERT_GE(window.width(), 5) << "no arrow in the window";
    EXPECT_NEAR(full.width(), window.width() * screen->scale, 2 + 0.1 * full.width());
    EXPECT_NEAR(full.height(), window.height() * screen->scale, 2 + 0.1 * full.height());
}

} // namespace
