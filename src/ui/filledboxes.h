#pragma once
// The filled boxes painted over a picture box, kept as a list rather than as a picture of them,
// and found by place: a repaint of one cell of a dissolve looks at the few boxes near it, not at
// the thousands painted elsewhere.
#include <QColor>
#include <QHash>
#include <QRectF>
#include <functional>
#include <vector>

class FilledBoxes {
public:
    struct Box {
        QRectF twips;
        QColor colour;
    };

    bool empty() const { return boxes_.empty(); }
    void clear();
    void add(const Box& box);
    // Calls paint once for every box that meets one of the areas (twips), in the order they were
    // added.
    void forEachIn(const std::vector<QRectF>& areas, const std::function<void(const Box&)>& paint) const;

private:
    static constexpr double BucketTwips = 240; // 16 pixels in window mode
    std::vector<Box> boxes_;
    QHash<quint64, std::vector<int>> buckets_; // the boxes meeting each square of the grid

    static quint64 bucketKey(int column, int row);
    static QRect bucketsMeeting(const QRectF& twips);
    std::vector<int> boxesNear(const std::vector<QRectF>& areas) const;
};
