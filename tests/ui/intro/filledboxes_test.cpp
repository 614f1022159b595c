// The filled boxes of a picture box: which of them a repaint of an area paints, and in what order.
#include "filledboxes.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> coloursMeeting(const FilledBoxes& boxes, const std::vector<QRectF>& areas)
{
    std::vector<int> found;
    boxes.forEachIn(areas, [&](const FilledBoxes::Box& box) { found.push_back(box.colour.red()); });
    return found;
}

// The boxes carry their number in the red of their colour.
FilledBoxes numberedBoxes()
{
    FilledBoxes boxes;
    const QRectF places[] = {
        {0, 0, 76, 35},       // 0: the first cell, top left
        {1000, 500, 76, 35},  // 1: far away
        {40, 10, 76, 35},     // 2: overlaps 0
        {230, 0, 20, 20},     // 3: across the edge between two squares of the grid (240 twips)
        {0, 0, 76, 35},       // 4: 0 again, painted later
        {3000, 3000, 600, 600}, // 5: a large box over several squares
    };
    int n = 0;
    for (const QRectF& place : places)
        boxes.add({place, QColor(n++, 0, 0)});
    return boxes;
}

TEST(FilledBoxes, AnAreaGetsTheBoxesThatMeetItInTheOrderTheyWerePainted)
{
    const FilledBoxes boxes = numberedBoxes();
    EXPECT_EQ(coloursMeeting(boxes, {{0, 0, 10, 10}}), (std::vector<int>{0, 4}));
    EXPECT_EQ(coloursMeeting(boxes, {{70, 20, 10, 10}}), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(coloursMeeting(boxes, {{245, 5, 2, 2}}), (std::vector<int>{3}));
    EXPECT_EQ(coloursMeeting(boxes, {{3500, 3500, 10, 10}}), (std::vector<int>{5}));
    EXPECT_EQ(coloursMeeting(boxes, {{500, 200, 100, 100}}), (std::vector<int>{}));
    EXPECT_EQ(coloursMeeting(boxes, {{0, 0, 10000, 10000}}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(FilledBoxes, SeveralAreasGetEachBoxThatMeetsOneOfThemOnce)
{
    const FilledBoxes boxes = numberedBoxes();
    EXPECT_EQ(coloursMeeting(boxes, {{0, 0, 10, 10}, {1000, 500, 10, 10}, {5, 5, 10, 10}}), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(coloursMeeting(boxes, {}), (std::vector<int>{}));
}

TEST(FilledBoxes, ABoxThatOnlyTouchesTheAreaIsNotPainted)
{
    const FilledBoxes boxes = numberedBoxes();
    EXPECT_EQ(coloursMeeting(boxes, {{76, 35, 10, 4}}), (std::vector<int>{2}));
}

TEST(FilledBoxes, ClearedThereAreNone)
{
    FilledBoxes boxes = numberedBoxes();
    boxes.clear();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(coloursMeeting(boxes, {{0, 0, 10000, 10000}}), (std::vector<int>{}));
}

} // namespace
