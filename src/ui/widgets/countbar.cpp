/*
 * Keeps the last count it was given and draws it as a bar with a number; setCount() stores the
 * values and asks for a repaint.
 */
#include "countbar.h"
#include "colours.h"
#include "units.h"
#include <QPainter>

CountBar::CountBar(QWidget* parent) : Element(parent) {}

void CountBar::setCount(int count, int of, bool right)
{
    count_ = count;
    of_ = of;
    right_ = right;
    // The spoken name follows each count, with the singular for exactly one.
    setAccessibleName(count == 1 ? QStringLiteral("1 Stimme") : QStringLiteral("%1 Stimmen").arg(count));
    update();
}

void CountBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // The number takes the right end; the bar fills its share of the rest.
    const qreal numberWidth = r.height() * 1.8;
    // At 200 by 20 pixels the number takes 36, leaving a track 164 wide and 14 high.
    const QRectF track(r.left(), r.top() + r.height() * 0.15, r.width() - numberWidth, r.height() * 0.7);
    p.fillRect(track, QColor(40, 40, 40));
    // With nobody answering the bar is empty instead of dividing by zero. 3 of 12 fills a quarter;
    // a count above the total would run into the number.
    const qreal share = of_ > 0 ? qreal(count_) / of_ : 0;
    p.fillRect(QRectF(track.topLeft(), QSizeF(track.width() * share, track.height())),
               right_ ? bgrColor(Colours::Green) : Colours::Orange);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(6, int(r.height() * 0.85)));
    p.setFont(f);
    p.setPen(Colours::Text);
    p.drawText(QRectF(r.right() - numberWidth, r.top(), numberWidth, r.height()), Qt::AlignCenter,
               QString::number(count_));
}
