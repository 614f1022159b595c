/*
 * Finds the boxes that meet given areas without looking through all of them. Adding a box stores
 * it once and enters its index in each grid square it meets; a query gathers the indices from the
 * squares under the areas, then tests the real rectangles. Indices follow the order of adding,
 * which keeps later boxes painted over earlier ones.
 */
#include "filledboxes.h"
#include <algorithm>
#include <cmath>

void FilledBoxes::clear()
{
    // Both go together: the buckets hold indices into the list.
    boxes_.clear();
    buckets_.clear();
}

quint64 FilledBoxes::bucketKey(int column, int row)
{
    // The casts stop a negative row from spreading its sign bits over the column in the upper
    // half.
    return (quint64(quint32(column)) << 32) | quint32(row);
}

QRect FilledBoxes::bucketsMeeting(const QRectF& twips)
{
    // Rounding down keeps squares apart on both sides of zero: -10 twips falls in column -1, where
    // a plain cast would give 0.
    const int left = int(std::floor(twips.left() / BucketTwips));
    const int top = int(std::floor(twips.top() / BucketTwips));
    const int right = int(std::floor(twips.right() / BucketTwips));
    const int bottom = int(std::floor(twips.bottom() / BucketTwips));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void FilledBoxes::add(const Box& box)
{
    const int index = int(boxes_.size());
    boxes_.push_back(box);
    const QRect meets = bucketsMeeting(box.twips);
    for (int row = meets.top(); row <= meets.bottom(); ++row)
        for (int column = meets.left(); column <= meets.right(); ++column)
            buckets_[bucketKey(column, row)].push_back(index);
}

// The boxes in the squares of the grid that the areas meet, each once, in the order they were
// added; every box when the areas reach over much of the element.
std::vector<int> FilledBoxes::boxesNear(const std::vector<QRectF>& areas) const
{
    qint64 squares = 0;
    for (const QRectF& area : areas) {
        const QRect meets = bucketsMeeting(area);
        squares += qint64(meets.width()) * meets.height();
    }
    std::vector<int> found;
    // Looking up many squares for few boxes does not pay: 4 squares with 16 boxes return the whole
    // list, with 17 they are looked up.
    if (squares * 4 >= qint64(boxes_.size())) {
        found.resize(boxes_.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = int(i);
        return found;
    }
    for (const QRectF& area : areas) {
        const QRect meets = bucketsMeeting(area);
        for (int row = meets.top(); row <= meets.bottom(); ++row)
            for (int column = meets.left(); column <= meets.right(); ++column) {
                const auto bucket = buckets_.constFind(bucketKey(column, row));
                if (bucket != buckets_.cend())
                    found.insert(found.end(), bucket->begin(), bucket->end());
            }
    }
    if (squares > 1) { // from one square they come in order already
        // A box lying across two squares was found twice; sorting brings its copies together and
        // restores the order of adding.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}

void FilledBoxes::forEachIn(const std::vector<QRectF>& areas, const std::function<void(const Box&)>& paint) const
{
    const auto meetsAnArea = [&areas](const QRectF& twips) {
        return std::any_of(areas.begin(), areas.end(), [&twips](const QRectF& area) { return twips.intersects(area); });
    };
    for (int index : boxesNear(areas))
        if (meetsAnArea(boxes_[std::size_t(index)].twips))
            paint(boxes_[std::size_t(index)]);
}
