// The block dissolve: its grid, the order of its cells, and what it leaves on a picture element.
#include "blockdissolve.h"
#include "dissolvestyles.h"
#include "knownpicture.h"
#include "stagescale.h"
#include "stagescaling.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// --- The grid ---------------------------------------------------------------------------------

struct GridCase {
    double width, height;
    int blocks;
    int expectedBlocks, cellWidth, cellHeight;
};

class DissolveGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(DissolveGridTest, ClampsBlocksAndRoundsCellsHalfToEven)
{
    const GridCase c = GetParam();
    const DissolveGrid grid(c.width, c.height, c.blocks);
    EXPECT_EQ(grid.blocks(), c.expectedBlocks);
    EXPECT_EQ(grid.cellWidth(), c.cellWidth);
    EXPECT_EQ(grid.cellHeight(), c.cellHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, DissolveGridTest, ::testing::Values(
    GridCase{7575, 3495, 100, 100, 76, 35},  // Picture3 and Picture7: 75.75 up, 34.95 up
    GridCase{7575, 3495, 160, 100, 76, 35},  // the intro's 160 is clamped to 100
    GridCase{6015, 3015, 100, 100, 60, 30},  // Picture4: 60.15 and 30.15 down
    GridCase{250, 350, 100, 100, 2, 4},      // 2.5 goes down to 2, 3.5 up to 4
    GridCase{1500, 750, 3, 5, 300, 150},     // 3 is clamped to 5
    GridCase{1500, 750, -7, 5, 300, 150},
    GridCase{1500, 750, 101, 100, 15, 8}),   // 7.5 goes up to 8
    [](const auto& info) {
        const GridCase& c = info.param;
        return std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)) + "_Blocks" +
               (c.blocks < 0 ? "_minus" + std::to_string(-c.blocks) : std::to_string(c.blocks));
    });

TEST(DissolveGrid, RoundsToTheNearest16BitIntegerHalvesToEven)
{
    const std::vector<std::pair<double, int>> cases{
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {75.75, 76}, {-2.5, -2}, {-3.5, -4}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(DissolveGrid::roundHalfEven16(value), rounded) << value;
}

TEST(DissolveGrid, CentredBoxesStartAtHalfTheBlocksHalvesToEven)
{
    EXPECT_EQ(DissolveGrid(1500, 750, 5).firstCentredBox(), 2); // 2.5
    EXPECT_EQ(DissolveGrid(1500, 750, 7).firstCentredBox(), 4); // 3.5
    EXPECT_EQ(DissolveGrid(1500, 750, 100).firstCentredBox(), 50);
}

// --- The order of the cells -------------------------------------------------------------------

// Writes a dissolve's steps as text: a painted cell as "c,r", any other box as
// "[x1 y1 x2 y2]", a pause as "|".
struct Trace {
    Trace(const DissolveSteps& steps, const DissolveGrid& grid)
    {
        for (const DissolveStep& step : steps) {
            if (step.kind == DissolveStep::Pause) {
                text += "|";
                ++pauses;
                continue;
            }
            const DissolveBox& b = step.box;
            boxes.push_back(b);
            const int c = int(b.x1) / grid.cellWidth(), r = int(b.y1) / grid.cellHeight();
            const bool isCell = b.x1 == c * grid.cellWidth() && b.y1 == r * grid.cellHeight() && grid.cell(c, r) == b;
            text += isCell ? std::to_string(c) + "," + std::to_string(r)
                           : "[" + std::to_string(int(b.x1)) + " " + std::to_string(int(b.y1)) + " " +
                                 std::to_string(int(b.x2)) + " " + std::to_string(int(b.y2)) + "]";
        }
    }
    std::string text;
    std::vector<DissolveBox> boxes;
    int pauses = 0;
};

std::function<double()> noRandom()
{
    return [] {
        ADD_FAILURE() << "only style 4 draws random numbers";
        return 0.0;
    };
}

// Blocks 3 is clamped to 5: six rows and six columns, with a pause after every cell and after
// every row or column. Cells at -1 lie outside the element.
struct OrderCase {
    int style;
    std::string trace;
};

class DissolveOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DissolveOrderTest, PaintsTheCellsOfItsStyleInOrder)
{
    const DissolveGrid grid(100, 50, 3); // cells 20 x 10
    EXPECT_EQ(Trace(dissolveSteps(GetParam().style, grid, noRandom()), grid).text, GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(Styles, DissolveOrderTest, ::testing::Values(
    OrderCase{0,
        "0,0|1,0|2,0|3,0|4,0|5,0||" "0,1|1,1|2,1|3,1|4,1|5,1||" "0,2|1,2|2,2|3,2|4,2|5,2||"
        "0,3|1,3|2,3|3,3|4,3|5,3||" "0,4|1,4|2,4|3,4|4,4|5,4||" "0,5|1,5|2,5|3,5|4,5|5,5||"},
    OrderCase{1,
        "-1,4|0,4|1,4|2,4|3,4|4,4||" "-1,3|0,3|1,3|2,3|3,3|4,3||" "-1,2|0,2|1,2|2,2|3,2|4,2||"
        "-1,1|0,1|1,1|2,1|3,1|4,1||" "-1,0|0,0|1,0|2,0|3,0|4,0||" "-1,-1|0,-1|1,-1|2,-1|3,-1|4,-1||"},
    OrderCase{2,
        "0,0|0,1|0,2|0,3|0,4|0,5||" "1,0|1,1|1,2|1,3|1,4|1,5||" "2,0|2,1|2,2|2,3|2,4|2,5||"
        "3,0|3,1|3,2|3,3|3,4|3,5||" "4,0|4,1|4,2|4,3|4,4|4,5||" "5,0|5,1|5,2|5,3|5,4|5,5||"},
    OrderCase{3,
        "4,0|4,1|4,2|4,3|4,4|4,5||" "3,0|3,1|3,2|3,3|3,4|3,5||" "2,0|2,1|2,2|2,3|2,4|2,5||"
        "1,0|1,1|1,2|1,3|1,4|1,5||" "0,0|0,1|0,2|0,3|0,4|0,5||" "-1,0|-1,1|-1,2|-1,3|-1,4|-1,5||"},
    // Style 5: six pauses before each of the boxes k = 2, 1, 0, none after the last.
    OrderCase{5, "||||||[40 20 80 40]||||||[20 10 100 50]||||||[0 0 120 60]"},
    OrderCase{6, ""},
    OrderCase{-1, ""}),
    [](const auto& info) { return styleName(info.param.style); });

TEST(DissolveOrder, GrowingBoxWithHundredBlocksPaintsFiftyOneBoxes)
{
    const DissolveGrid grid(7575, 3495, 100); // cells 76 x 35
    const Trace trace(dissolveSteps(5, grid, noRandom()), grid);
    ASSERT_EQ(trace.boxes.size(), 51u);
    EXPECT_EQ(trace.boxes.front(), grid.cell(50, 50));
    EXPECT_EQ(trace.boxes.back(), (DissolveBox{0, 0, 101 * 76, 101 * 35}));
    EXPECT_EQ(trace.pauses, 51 * 101);
    EXPECT_EQ(trace.text.back(), ']'); // no pause after the last box
}

// Hands out prepared numbers in [0, 1); fails the test when the dissolve draws one too many.
class Script {
public:
    explicit Script(std::vector<double> values) : values_(std::move(values)) {}
    double next()
    {
        if (used_ == values_.size()) {
            ADD_FAILURE() << "drew more than the " << values_.size() << " prepared numbers";
            return 0.0;
        }
        return values_[used_++];
    }
    std::size_t used() const { return used_; }

private:
    std::vector<double> values_;
    std::size_t used_ = 0;
};

TEST(DissolveOrder, RandomCellsDrawColumnThenRowAndStopAfterBlocksTimesTenMissesInARow)
{
    // Blocks 5: a hit, 49 misses, a new hit resets the count, then 50 misses end the loop.
    std::vector<double> draws{0.2, 0.6}; // column 1, row 3
    auto repeat = [&draws](double x, double y, int times) {
        for (int i = 0; i < times; ++i)
            draws.insert(draws.end(), {x, y});
    };
    repeat(0.2, 0.6, 49);
    repeat(0.99, 0.0, 1); // column 4, row 0
    repeat(0.99, 0.0, 50);
    Script script(draws);

    const DissolveGrid grid(100, 50, 5);
    const Trace trace(dissolveSteps(4, grid, [&script] { return script.next(); }), grid);
    EXPECT_EQ(script.used(), draws.size());
    // Each new cell is followed by a pause; the final box over the whole element is not.
    EXPECT_EQ(trace.text, "1,3|4,0|[0 0 100 50]");
}

TEST(DissolveOrder, RandomCellsPaintEachCellOnceInsideTheGridThenTheWholeElement)
{
    for (int blocks : {5, 17, 100}) {
        Random random(std::uint64_t(blocks) * 7919);
        const DissolveGrid grid(6015, 3015, blocks);
        const Trace trace(dissolveSteps(4, grid, [&random] { return random.uniform(); }), grid);

        ASSERT_FALSE(trace.boxes.empty());
        EXPECT_EQ(trace.boxes.back(), (DissolveBox{0, 0, 6015, 3015})) << blocks;
        std::set<std::pair<int, int>> cells;
        for (std::size_t i = 0; i + 1 < trace.boxes.size(); ++i) {
            const DissolveBox& b = trace.boxes[i];
            const int c = int(b.x1) / grid.cellWidth(), r = int(b.y1) / grid.cellHeight();
            EXPECT_EQ(b, grid.cell(c, r));
            EXPECT_TRUE(c >= 0 && c < grid.blocks() && r >= 0 && r < grid.blocks()) << c << "," << r;
            EXPECT_TRUE(cells.insert({c, r}).second) << "painted twice: " << c << "," << r;
        }
        EXPECT_EQ(trace.pauses, int(cells.size())) << blocks;
        // A run of blocks * 10 misses is very unlikely before most cells are painted.
        EXPECT_GT(cells.size(), std::size_t(grid.blocks() * grid.blocks()) * 9 / 10) << blocks;
    }
}

// --- On a picture element ---------------------------------------------------------------------

// Runs a dissolve through the event loop until it says it has finished; false if it has not
// within ten seconds.
bool dissolveToTheEnd(PictureBox& pic, int style, int blocks, Random& random)
{
    BlockDissolve dissolve(random);
    QSignalSpy finished(&dissolve, &BlockDissolve::finished);
    if (!dissolve.start(pic, style, blocks))
        return false;
    return QTest::qWaitFor([&] { return finished.count() > 0; }, 10000) && finished.count() == 1;
}

struct PixelCase {
    int style;
    bool rightStripLeft, bottomStripLeft; // the strips beyond the last whole cell
};

class DissolvePixelsTest : public ::testing::TestWithParam<PixelCase> {};

// The size of Picture4 with 100 blocks: cells of 60 x 30 twips (4 x 2 pixels) cover 400 x 200
// pixels of its 401 x 201, which leaves a strip of one pixel at the right and at the bottom.
TEST_P(DissolvePixelsTest, PaintsTheBackColourOverThePictureAndRestoresTheDrawingColour)
{
    const PixelCase c = GetParam();
    auto pic = knownPicture(6015, 3015);
    Random random(11);
    ASSERT_TRUE(dissolveToTheEnd(*pic, c.style, 100, random));

    EXPECT_EQ(pic->foreColor(), Drawing);
    const QImage image = pic->rendered();
    ASSERT_EQ(image.size(), QSize(401, 201));
    EXPECT_EQ(pixelsNotOf(image.copy(0, 0, 400, 200), Back), 0);
    EXPECT_EQ(image.pixelColor(400, 100), c.rightStripLeft ? Shown : Back);
    EXPECT_EQ(image.pixelColor(200, 200), c.bottomStripLeft ? Shown : Back);
}

INSTANTIATE_TEST_SUITE_P(Styles, DissolvePixelsTest, ::testing::Values(
    PixelCase{0, false, false},  // row and column 100 cover the strips
    PixelCase{1, true, true},    // rows and columns -1 .. 99
    PixelCase{2, false, false},
    PixelCase{3, true, false},   // columns -1 .. 99, rows 0 .. 100
    PixelCase{4, false, false},  // the final box covers them
    PixelCase{5, false, false}),  // the last box reaches 101 cells
    [](const auto& info) { return styleName(info.param.style); });

// At a scale a cell covers the pixels whose centres lie in it; a repaint of a small area shows
// the cells there as a repaint of the whole element does.
TEST(DissolvePixels, CellsAtAScaleCoverThePixelsWhoseCentresTheyCover)
{
    QWidget window;
    StageScaling::apply(&window, 3.1);
    auto pic = knownPicture(1500, 750); // 310 x 155 pixels
    pic->fillBox(0, 0, 76, 35);         // pixels 0 .. 15.71 and 0 .. 7.23
    pic->fillBox(76, 35, 152, 70);      // to 31.41 and 14.47
    const QImage whole = pic->rendered();
    StageScaling::apply(&window, 1);
    ASSERT_EQ(whole.size(), QSize(310, 155));
    EXPECT_EQ(whole.pixelColor(15, 6), Drawing);
    EXPECT_EQ(whole.pixelColor(16, 6), Shown);
    EXPECT_EQ(whole.pixelColor(15, 7), Shown);
    EXPECT_EQ(whole.pixelColor(16, 7), Drawing);
    EXPECT_EQ(whole.pixelColor(30, 13), Drawing);
    EXPECT_EQ(whole.pixelColor(31, 13), Shown);
    EXPECT_EQ(whole.pixelColor(30, 14), Shown);
    EXPECT_EQ(pixelsNotOf(whole, Shown), 16 * 7 + 15 * 7);

    StageScaling::apply(&window, 3.1);
    const QRect area(13, 4, 6, 6);
    QImage part(whole.size(), QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    pic->render(&part, area.topLeft(), QRegion(area));
    StageScaling::apply(&window, 1);
    EXPECT_EQ(part.copy(area), whole.copy(area));
}

TEST(DissolvePixels, AStyleOutsideZeroToFivePaintsNothing)
{
    for (int style : {6, -1, 32767}) {
        auto pic = knownPicture(1500, 750);
        Random random(1);
        ASSERT_TRUE(dissolveToTheEnd(*pic, style, 5, random)) << style;
        EXPECT_EQ(pixelsNotOf(pic->rendered(), Shown), 0) << style;
        EXPECT_EQ(pic->foreColor(), Drawing) << style;
    }
}

TEST(DissolvePixels, WhatIsPaintedStaysPaintedAcrossRepaints)
{
    auto pic = knownPicture(1500, 750);
    pic->show();
    Random random(2);
    ASSERT_TRUE(dissolveToTheEnd(*pic, 0, 5, random));
    pic->repaint();
    EXPECT_EQ(pixelsNotOf(pic->grab().toImage(), Back), 0);
}

} // namespace
