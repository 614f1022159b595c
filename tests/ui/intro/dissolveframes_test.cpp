// The block dissolve on its timer: frames of cells between the passes of the event loop, in the
// style's order, and dissolves of two elements side by side.
#include "blockdissolve.h"
#include "knownpicture.h"
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// A dissolve on a second element, started while the first runs, paints only its own element in
// its own back colour and leaves the first one's dissolve to finish undisturbed.
TEST(DissolvePixels, ADissolveOnAnotherElementMeanwhileLeavesTheFirstIntact)
{
    auto first = knownPicture(1500, 750);
    auto second = knownPicture(1500, 750, Qt::darkGreen);
    second->setForeColor(Qt::yellow);
    Random random(5);
    BlockDissolve firstDissolve(random), secondDissolve(random);
    QSignalSpy firstFinished(&firstDissolve, &BlockDissolve::finished);
    QSignalSpy secondFinished(&secondDissolve, &BlockDissolve::finished);

    ASSERT_TRUE(firstDissolve.start(*first, 0, 100)); // 101 x 101 cells of 15 x 8 twips: several frames
    const int cells = 1500 / 15 * 750 / 15;
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixelsNotOf(first->rendered(), Back) < cells; }, 5000));
    const int firstPaintedMeanwhile = cells - pixelsNotOf(first->rendered(), Back);
    EXPECT_EQ(first->foreColor(), Back); // during its dissolve it draws in its back colour
    EXPECT_LT(firstPaintedMeanwhile, cells); // the second came in the middle
    ASSERT_TRUE(secondDissolve.start(*second, 2, 5));

    ASSERT_TRUE(QTest::qWaitFor([&] { return firstFinished.count() && secondFinished.count(); }, 5000));
    EXPECT_EQ(pixelsNotOf(first->rendered(), Back), 0);
    EXPECT_EQ(pixelsNotOf(second->rendered(), QColor(Qt::darkGreen)), 0);
    EXPECT_EQ(first->foreColor(), Drawing);
    EXPECT_EQ(second->foreColor(), QColor(Qt::yellow));
    EXPECT_EQ(firstFinished.count(), 1);
    EXPECT_EQ(secondFinished.count(), 1);
}

// --- On its timer -----------------------------------------------------------------------------

// start() only prepares: nothing is painted and nothing has finished until the event loop runs.
// Another start on the same dissolve meanwhile is refused.
TEST(DissolveFrames, NothingIsPaintedBeforeTheEventLoopRunsThenItFinishesOnce)
{
    auto pic = knownPicture(1500, 750);
    auto other = knownPicture(1500, 750);
    Random random(3);
    BlockDissolve dissolve(random);
    QSignalSpy finished(&dissolve, &BlockDissolve::finished);

    ASSERT_TRUE(dissolve.start(*pic, 4, 5)); // 5 x 5 cells
    EXPECT_TRUE(dissolve.isRunning());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(pixelsNotOf(pic->rendered(), Shown), 0);
    EXPECT_EQ(pic->foreColor(), Back);
    EXPECT_FALSE(dissolve.start(*other, 0, 5));
    EXPECT_EQ(other->foreColor(), Drawing);

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 5000));
    EXPECT_FALSE(dissolve.isRunning());
    EXPECT_EQ(pixelsNotOf(pic->rendered(), Back), 0);
    EXPECT_EQ(pic->foreColor(), Drawing);
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(pixelsNotOf(other->rendered(), Shown), 0); // the refused start painted nothing
}

// The cells of the picture that show its back colour, by the pixel at each cell's centre; cells
// of 60 x 30 twips are 4 x 2 pixels.
std::set<std::pair<int, int>> paintedCells(const PictureBox& pic, int blocks)
{
    const QImage image = pic.rendered();
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < blocks; ++r)
        for (int c = 0; c < blocks; ++c)
            if (image.pixelColor(c * 4 + 2, r * 2 + 1) == Back)
                cells.insert({c, r});
    return cells;
}

// The cells of the grid in the order in which the style's boxes first cover their centres.
std::vector<std::pair<int, int>> cellOrder(const DissolveSteps& steps, int blocks)
{
    std::vector<std::pair<int, int>> order;
    std::set<std::pair<int, int>> seen;
    for (const DissolveStep& step : steps) {
        if (step.kind != DissolveStep::Paint)
            continue;
        for (int r = 0; r < blocks; ++r)
            for (int c = 0; c < blocks; ++c) {
                const double x = c * 60 + 30, y = r * 30 + 15;
                if (x > step.box.x1 && x < step.box.x2 && y > step.box.y1 && y < step.box.y2 && seen.insert({c, r}).second)
                    order.push_back({c, r});
            }
    }
    return order;
}

class DissolveFramesTest : public ::testing::TestWithParam<int> {};

// On the element, looked at between the passes of the event loop: what is painted is always the
// start of the style's own order, and it grows over several frames to the whole picture.
TEST_P(DissolveFramesTest, PaintsItsStylesOrderAFrameOfCellsAtATime)
{
    const int style = GetParam(), blocks = 100;
    auto pic = knownPicture(6000, 3000); // 100 x 100 cells of 60 x 30 twips
    Random random(17);
    Random replay = random;
    const std::vector<std::pair<int, int>> order =
        cellOrder(dissolveSteps(style, DissolveGrid(6000, 3000, blocks), [&replay] { return replay.uniform(); }), blocks);
    ASSERT_EQ(order.size(), std::size_t(blocks * blocks));

    BlockDissolve dissolve(random);
    QSignalSpy finished(&dissolve, &BlockDissolve::finished);
    std::set<std::size_t> seenCounts; // how many cells were painted, each time the loop came round
    bool inOrder = true;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const auto cells = paintedCells(*pic, blocks);
        seenCounts.insert(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            inOrder = inOrder && cells.count(order[i]);
    });
    look.start();
    ASSERT_TRUE(dissolve.start(*pic, style, blocks));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 10000));
    look.stop();

    EXPECT_TRUE(inOrder);
    EXPECT_EQ(paintedCells(*pic, blocks).size(), std::size_t(blocks * blocks));
    const auto between = std::count_if(seenCounts.begin(), seenCounts.end(), [&](std::size_t n) { return n > 0 && n < order.size(); });
    EXPECT_GE(between, 4) << "the cells came in " << between + 1 << " frames";
}

INSTANTIATE_TEST_SUITE_P(Styles, DissolveFramesTest, ::testing::Values(0, 1, 2, 3, 4, 5),
                         [](const auto& info) { return styleName(info.param); });

// What reaches the screen: the shown element is repainted as its cells are painted, and shows its
// back colour all over once the dissolve has finished.
TEST(DissolveFrames, TheScreenShowsTheCellsAsTheyArePainted)
{
    auto pic = knownPicture(1500, 750);
    pic->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pic.get()));
    const auto onScreen = [&pic] { return pic->screen()->grabWindow(pic->winId()).toImage(); };
    ASSERT_EQ(pixelsNotOf(onScreen(), Shown), 0);
    Random random(4);
    BlockDissolve dissolve(random);
    QSignalSpy finished(&dissolve, &BlockDissolve::finished);
    ASSERT_TRUE(dissolve.start(*pic, 0, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixelsNotOf(onScreen(), Shown) > 0; }, 5000));
    EXPECT_EQ(finished.count(), 0) << "the screen showed nothing before the end";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(pixelsNotOf(onScreen(), Back), 0);
}

// A dissolve whose element goes away while it runs ends there.
TEST(DissolveFrames, EndsWhenItsElementGoesAway)
{
    auto pic = knownPicture(6000, 3000);
    Random random(9);
    BlockDissolve dissolve(random);
    QSignalSpy finished(&dissolve, &BlockDissolve::finished);
    ASSERT_TRUE(dissolve.start(*pic, 0, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixelsNotOf(pic->rendered(), Shown) > 0; }, 5000));
    pic.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 5000));
    EXPECT_FALSE(dissolve.isRunning());
}

} // namespace
