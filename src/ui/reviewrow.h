#pragma once
// One round of the look back, on one line: round and category, the question, the player's
// answer with a tick when it was right and a cross when not, the right answer, the joker, the
// points and the seconds. It paints at the size it is given with the font of its list; a text
// too long for its column ends in an ellipsis and shows whole as a tooltip.
#include "reviewcolumns.h"
#include "roundrecord.h"
#include <QWidget>

class ReviewRow : public QWidget {
    Q_OBJECT
public:
    enum class Mark { Tick, Cross };

    explicit ReviewRow(QWidget* parent);
    void setRecord(const RoundRecord& record);
    void setStriped(bool striped);

    // The whole text of a column, and the part of it that fits the column as painted.
    QString text(ReviewColumn column) const;
    QString shownText(ReviewColumn column) const;
    Mark mark() const { return record_.right() ? Mark::Tick : Mark::Cross; }
    // What the pointer resting over a place shows: the whole text where it was shortened.
    QString toolTipAt(QPoint place) const;

    // The font for a line of the given height: the list's family, sized by the line.
    static QFont lineFont(const QFont& base, int lineHeight, bool bold = false);
    static QRectF cellRect(ReviewColumn column, const QRectF& line);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    QRectF textRect(ReviewColumn column) const;
    void paintMark(QPainter& p, const QRectF& box) const;
    QString spokenText() const;

    RoundRecord record_;
    bool striped_ = false;
};
