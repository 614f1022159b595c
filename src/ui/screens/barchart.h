#pragma once
// A bar chart in the game's look: bars in the colours of the high-score table on black, a thin
// scale of four steps, a short label under each bar (upright, read from below, so twenty fit
// side by side), and over each bar a hint of what it is. A bar with no value yet (a category
// never asked) shows as a short grey dash above the axis, apart from a value of 0, a red line on
// the axis. It
// paints in proportion to its own size, so it stays sharp at every scale of the stage. What it
// shows is kept as it was given, so a test or a screen reader can read the chart itself.
#include "element.h"
#include <QColor>
#include <QList>
#include <QString>

class BarChart : public Element {
    Q_OBJECT
public:
    struct Bar {
        double value = 0;
        QString label;  // under the bar
        QString spoken; // what a screen reader says of it, "Film: 50 %"
        bool known = true; // false: nothing to show yet, told apart from 0
    };

    explicit BarChart(QWidget* parent);

    // The bars from left to right; the scale runs from 0 to maximum (at least the highest bar),
    // rounded up to a top whose four steps read round.
    void setBars(const QList<Bar>& bars, double maximum);
    // The title above the chart and the unit of the scale's numbers ("%", "").
    void setTitle(const QString& title);
    void setUnit(const QString& unit);

    const QList<Bar>& bars() const { return bars_; }
    double maximum() const { return maximum_; }
    QString title() const { return title_; }
    // Where bar i stands, in the chart's own pixels.
    QRectF barRect(int index) const;
    // Bar i's label as it is painted, cut with "…" where its band is too short, and the letters' size.
    QString shownLabel(int index) const;
    int labelPixelSize() const { return labelFont().pixelSize(); }

    // The bar whose slot holds x, in the chart's own pixels; -1 for none.
    int barAt(qreal x) const;
    // The bar a click or Enter chooses: the one last pressed, or moved to with the arrow keys
    // while the chart has the keyboard's focus (marked then); -1 for none.
    int chosenBar() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent*) override;
    // Over a bar, the pointer's hint says what the bar is, as a screen reader says it.
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRectF plotArea() const;
    QFont scaleFont() const;
    QFont labelFont() const;
    qreal labelBand() const;
    void paintLabel(class QPainter& p, const QRectF& slot, const QString& label) const;
    void paintBar(class QPainter& p, int index, const QRectF& plot) const;
    QString scaleNumber(int step) const;
    void paintScale(class QPainter& p, const QRectF& plot) const;
    void spokenDescriptionChanged();

    QList<Bar> bars_;
    double maximum_ = 1;
    int chosen_ = 0;
    QString title_, unit_;
};
