/*
 * Turns a set of guesses into a spoken description and a drawn number line. setGuesses() fixes the
 * range low_ to high_, and xOf() maps each value into it for the band, the marks, the dots and the
 * labels alike. Painting goes from back to front: band, axis, right number, dots, then labels.
 * Lengths are counted in tenths of the element's height, so the drawing grows with it.
 */
#include "numberline.h"
#include "colours.h"
#include "units.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

NumberLine::NumberLine(QWidget* parent) : Element(parent) {}

void NumberLine::setGuesses(double right, double band, const QString& rightShown, std::vector<Guess> guesses)
{
    right_ = right;
    band_ = band;
    rightShown_ = rightShown;
    guesses_ = std::move(guesses);
    // The range starts as the band and is widened by the guesses: right 200, band 10 and guesses
    // 150 and 215 give first 190 to 210, then 150 to 215.
    low_ = right - band;
    high_ = right + band;
    for (const Guess& g : guesses_) {
        low_ = std::min(low_, g.value);
        high_ = std::max(high_, g.value);
    }
    // With a band of 0 and no guess off the right number the range is a single point, and xOf()
    // would divide by zero.
    if (high_ - low_ <= 0)
        high_ = low_ + 1;
    QStringList told{QStringLiteral("Richtig ist %1.").arg(rightShown)};
    for (std::size_t i = 0; i < guesses_.size() && i < std::size_t(MaxTold); ++i) {
        const Guess& g = guesses_[i];
        // One arg() call with all the strings fills the places in a single pass, so a "%1" typed
        // in a name stays as it is.
        told << QStringLiteral("%1: %2, %3 Punkte%4.").arg(g.name, g.shown, g.won, g.closest ? QStringLiteral(", am nächsten") : QString());
    }
    // Of 34 guesses, 30 are told and the last sentence counts 4.
    if (guesses_.size() > std::size_t(MaxTold))
        told << QStringLiteral("Und %1 weitere.").arg(guesses_.size() - std::size_t(MaxTold));
    setAccessibleName(QStringLiteral("Schätzungen"));
    setAccessibleDescription(told.join(QLatin1Char(' ')));
    update();
}

double NumberLine::xOf(double value, const QRectF& axis) const
{
    // In a range of 150 to 215 the value 200 lies 50/65, about 0.77, of the way along the axis.
    return axis.left() + (value - low_) / (high_ - low_) * axis.width();
}

void NumberLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const qreal unit = r.height() / 10;
    // Two units stay free at either end, enough for the ring of 1.3 units round a dot on the
    // outermost value.
    const QRectF axis(r.left() + unit * 2, r.top() + unit * 4, r.width() - unit * 4, 0);
    // The tolerance: what counts as right.
    p.fillRect(QRectF(QPointF(xOf(right_ - band_, axis), axis.top() - unit), QPointF(xOf(right_ + band_, axis), axis.top() + unit)),
               QColor(0, 120, 0));
    p.setPen(QPen(Colours::Figures, std::max<qreal>(1, unit * 0.25)));
    p.drawLine(axis.topLeft(), axis.topRight());
    QFont f = font();
    f.setPixelSize(std::max(6, int(unit * 1.6)));
    f.setBold(true);
    p.setFont(f);
    // The right number above the line, with a green mark down to it.
    const qreal rx = xOf(right_, axis);
    p.setPen(QPen(bgrColor(Colours::Green), unit * 0.4));
    p.drawLine(QPointF(rx, axis.top() - unit * 1.6), QPointF(rx, axis.top() + unit * 1.6));
    const qreal textWidth = p.fontMetrics().horizontalAdvance(rightShown_) + unit;
    // Centred on the mark but kept inside the element; the inner max keeps the upper bound from
    // falling below the lower when the text is wider than the element, and the text then starts at
    // the left edge.
    const qreal textLeft = std::clamp(rx - textWidth / 2, r.left(), std::max(r.left(), r.right() - textWidth));
    p.drawText(QRectF(textLeft, r.top(), textWidth, unit * 2.2), Qt::AlignCenter, rightShown_);
    for (const Guess& g : guesses_) {
        const QPointF at(xOf(g.value, axis), axis.top());
        p.setPen(Qt::NoPen);
        // Fill and ring are independent: the closest guess may lie outside the tolerance and is
        // then an orange dot with a ring.
        p.setBrush(g.right ? bgrColor(Colours::Green) : Colours::Orange);
        p.drawEllipse(at, unit * 0.7, unit * 0.7);
        if (g.closest) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 0), unit * 0.3));
            p.drawEllipse(at, unit * 1.3, unit * 1.3);
        }
    }
    paintLabels(p, axis);
}

// The closest first, each name and its points under its dot where it does not cover another's.
void NumberLine::paintLabels(QPainter& p, const QRectF& axis)
{
    const qreal unit = rect().height() / 10;
    QFont f = font();
    f.setPixelSize(std::max(6, int(unit * 1.4)));
    p.setFont(f);
    // Places already given away; guesses are served in the order setGuesses() got them, so earlier
    // ones win a contested place.
    std::vector<QRectF> taken;
    for (const Guess& g : guesses_) {
        const QString text = g.name + QStringLiteral(": ") + g.shown + QStringLiteral(" · +") + g.won;
        const qreal width = p.fontMetrics().horizontalAdvance(text) + unit;
        const qreal x = std::clamp(xOf(g.value, axis) - width / 2, 0.0, rect().width() - width);
        // Rows are 1.9 units apart and boxes 1.8 high, so labels in different rows never meet. A
        // guess that finds no free row keeps its dot but gets no label.
        for (int row = 0; row < 3; ++row) {
            const QRectF box(x, axis.top() + unit * (1.8 + 1.9 * row), width, unit * 1.8);
            if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); }))
                continue;
            taken.push_back(box);
            p.setPen(g.closest ? QColor(255, 255, 0) : Colours::Text);
            p.drawText(box, Qt::AlignCenter, text);
            break;
        }
    }
}
