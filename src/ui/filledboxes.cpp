#include "filledboxes.h"
#include <algorithm>
#include <cmath>

void FilledBoxes::clear()
{
    boxes_.clear();
    buckets_.clear();
}

quint64 FilledBoxes::bucketKey(int column, int row)
{
    return (quint64(quint32(column)) << 32) | quint32(row);
}

QRect FilledBoxes::bucketsMeeting(const QRectF& twips)
{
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

void FilledBoxes::forEachIn(const QRectF& area, const std::function<void(const Box&)>& paint) const
{
    const QRect meets = bucketsMeeting(area);
    if (qint64(meets.width()) * meets.height() * 4 >= qint64(boxes_.size())) {
        for (const Box& box : boxes_) // a large area: every box, without the detour
            if (box.twips.intersects(area))
                paint(box);
        return;
    }
    std::vector<int> found;
    for (int row = meets.top(); row <= meets.bottom(); ++row)
        for (int column = meets.left(); column <= meets.right(); ++column) {
            const auto bucket = buckets_.constFind(bucketKey(column, row));
            if (bucket != buckets_.cend())
                found.insert(found.end(), bucket->begin(), bucket->end());
        }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (int index : found)
        if (boxes_[index].twips.intersects(area))
            paint(boxes_[index]);
}
