#include "barchart.h"
#include "colours.h"
#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
// The colours of places 1 to 3 of the high-score table: yellow at the top of a bar, orange, red.
const QColor Yellow(255, 255, 0), Orange = Colours::Orange, Red(255, 0, 0);
const QColor ScaleLine(90, 90, 90), ScaleText(200, 200, 200), Unknown(150, 150, 150);

// A category's name may come from a player's file: the hint shows its words, never markup.
QString asPlainText(const QString& text)
{
    // The paragraph tag makes Qt read the hint as rich text, and the escaping makes a "<" in a
    // name appear as that character.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

// The scale's top: four even steps of 1, 2, 2.5 or 5 times a power of ten, so its numbers read
// round (56 points: 0, 20, 40, 60, 80).
double roundScale(double highest)
{
    // Needs a highest value above 0, since the logarithm of 0 has no finite value; setBars sees to
    // that. For 56 the step is 14 and the power 10: 10 is too small, 20 fits, and the top is 80.
    const double step = highest / 4;
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    // The 10.0 catches steps above five times the power: for 240 the step is 60, 50 is too small,
    // so 100 is taken and the top is 400.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m * power >= step)
            return 4 * m * power;
    }
    return highest;
}
}

BarChart::BarChart(QWidget* parent) : Element(parent) {}

void BarChart::setBars(const QList<Bar>& bars, double maximum)
{
    bars_ = bars;
    maximum_ = maximum;
    // Raises the top to the highest bar, so a maximum given too low cuts no bar off.
    for (const Bar& bar : bars_)
        maximum_ = std::max(maximum_, bar.value);
    // With nothing above 0 the scale reads 0 to 4, which also keeps barRect from dividing by zero.
    maximum_ = maximum_ > 0 ? roundScale(maximum_) : 4;
    spokenDescriptionChanged();
    update();
}

void BarChart::setTitle(const QString& title)
{
    title_ = title;
    setAccessibleName(title);
    update();
}

void BarChart::setUnit(const QString& unit)
{
    unit_ = unit;
    update();
}

void BarChart::spokenDescriptionChanged()
{
    QStringList parts;
    for (const Bar& bar : bars_)
        parts << bar.spoken;
    setAccessibleDescription(parts.isEmpty() ? QStringLiteral("Noch keine Spiele") : parts.join(QStringLiteral(", ")));
}

// A line of title above, the labels below as long as the longest needs (at most a third of the
// chart), the scale's numbers on the left, as wide as its widest number needs.
QRectF BarChart::plotArea() const
{
    const qreal line = height() / 9.0;
    const qreal numbers = QFontMetricsF(scaleFont()).horizontalAdvance(scaleNumber(4)) + width() * 0.02;
    const qreal left = std::max(width() * 0.1, numbers);
    const qreal top = line * 1.3;
    return QRectF(left, top, width() * 0.99 - left, height() - top - std::max(line * 1.2, labelBand()));
}

// The labels stand upright: their letters as large as a slot is wide allows, or a line of the scale.
QFont BarChart::labelFont() const
{
    const qreal slot = width() * 0.89 / std::max<qsizetype>(bars_.size(), 1);
    QFont small = font();
    small.setPixelSize(std::max(6, int(std::min(slot * 0.72, height() / 11.0))));
    return small;
}

qreal BarChart::labelBand() const
{
    const QFontMetricsF metrics(labelFont());
    qreal longest = 0;
    for (const Bar& bar : bars_)
        longest = std::max(longest, metrics.horizontalAdvance(bar.label));
    return std::min(longest + height() / 30.0, height() / 3.0);
}

QFont BarChart::scaleFont() const
{
    QFont small = font();
    // The lower limit matters for a very small chart, as Qt accepts no pixel size of 0.
    small.setPixelSize(std::max(6, int(height() / 13.0)));
    return small;
}

// The number at a step of the scale (0 to 4), as the game writes numbers: no digit grouping.
QString BarChart::scaleNumber(int step) const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double value = maximum_ * step / 4.0;
    // A decimal is written only where the step is not whole: a top of 10 gives 0, 2.5, 5, 7.5 and
    // 10, with the locale's decimal sign.
    return locale.toString(value, 'f', value == std::floor(value) ? 0 : 1) + unit_;
}

QRectF BarChart::barRect(int index) const
{
    const QRectF plot = plotArea();
    const qreal slot = plot.width() / std::max<qsizetype>(bars_.size(), 1);
    const qreal barHeight = plot.height() * std::clamp(bars_.at(index).value / maximum_, 0.0, 1.0);
    // The bar fills 70 % of its slot with 15 % free on either side: in a slot of 100 pixels, bar 1
    // runs from 115 to 185 past the plot's left edge. A negative value is clamped to no height.
    return QRectF(plot.left() + slot * (index + 0.15), plot.bottom() - barHeight, slot * 0.7, barHeight);
}

int BarChart::barAt(qreal x) const
{
    const QRectF plot = plotArea();
    if (bars_.isEmpty() || x < plot.left() || x >= plot.right())
        return -1;
    // The whole slot counts, the gaps beside the bar included, and height plays no part. The min
    // keeps a rounding at the right edge from giving an index past the last bar.
    return std::min(int((x - plot.left()) / (plot.width() / bars_.size())), int(bars_.size()) - 1);
}

void BarChart::mousePressEvent(QMouseEvent* e)
{
    // Set before the base class sees the press, so whatever it sets off already finds the new
    // choice. A press beside the plot chooses none.
    chosen_ = barAt(e->position().x());
    Element::mousePressEvent(e);
}

void BarChart::keyPressEvent(QKeyEvent* e)
{
    const int step = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || bars_.isEmpty())
        return Element::keyPressEvent(e);
    // From no choice, -1, either arrow leads to bar 0; at the ends the choice stays where it is.
    chosen_ = std::clamp(chosen_ + step, 0, int(bars_.size()) - 1);
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent moved(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&moved);
    }
}

bool BarChart::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return Element::event(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    const int bar = barAt(help->pos().x());
    if (bar >= 0 && !bars_.at(bar).spoken.isEmpty())
        QToolTip::showText(help->globalPos(), asPlainText(bars_.at(bar).spoken), this);
    else
        QToolTip::hideText();
    return true;
}

void BarChart::paintScale(QPainter& p, const QRectF& plot) const
{
    p.setFont(scaleFont());
    for (int step = 0; step <= 4; ++step) {
        // Step 0 lies on the plot's bottom and step 4 on its top. The number's box is a quarter of
        // the plot high and centred on the line.
        const qreal y = plot.bottom() - plot.height() * step / 4.0;
        p.setPen(QPen(ScaleLine, std::max(1.0, height() / 300.0)));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(ScaleText);
        const QString number = scaleNumber(step);
        p.drawText(QRectF(0, y - plot.height() / 8, plot.left() - width() * 0.01, plot.height() / 4),
                   Qt::AlignRight | Qt::AlignVCenter, number);
    }
}

// Turned a quarter to the left, read from below, its end at the axis; cut with "…" where the
// band is too short, so a long name of a player's category never runs into the bars.
QString BarChart::shownLabel(int index) const
{
    const qreal band = height() - plotArea().bottom() - height() / 60.0;
    return QFontMetricsF(labelFont()).elidedText(bars_.at(index).label, Qt::ElideRight, band);
}

void BarChart::paintLabel(QPainter& p, const QRectF& slot, const QString& label) const
{
    const qreal gap = height() / 60.0;
    const QString shown = QFontMetricsF(labelFont()).elidedText(label, Qt::ElideRight, slot.height() - gap);
    p.save();
    p.setFont(labelFont());
    p.setPen(ScaleText);
    p.translate(slot.center().x(), slot.top() + gap);
    p.rotate(-90);
    p.drawText(QRectF(-slot.height(), -slot.width() / 2, slot.height(), slot.width()), Qt::AlignRight | Qt::AlignVCenter, shown);
    p.restore();
}

void BarChart::paintBar(QPainter& p, int index, const QRectF& plot) const
{
    const QRectF bar = barRect(index);
    if (!bars_[index].known) { // a grey dash on the axis: nothing to measure yet
        const qreal thick = std::max(1.0, height() / 120.0);
        p.fillRect(QRectF(bar.left() + bar.width() * 0.25, plot.bottom() - plot.height() / 10, bar.width() * 0.5, thick), Unknown);
        return;
    }
    if (bar.height() < std::max(2.0, height() / 80.0)) { // nothing right: a red line on the axis
        p.fillRect(QRectF(bar.left(), plot.bottom() - std::max(2.0, height() / 80.0), bar.width(), std::max(2.0, height() / 80.0)), Red);
        return;
    }
    QLinearGradient fill(bar.topLeft(), QPointF(bar.left(), plot.bottom()));
    fill.setColorAt(0, Yellow);
    fill.setColorAt(0.5, Orange);
    fill.setColorAt(1, Red);
    p.fillRect(bar, fill);
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotArea();
    QFont heading = font();
    heading.setPixelSize(std::max(7, int(height() / 10.0)));
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(Orange);
    p.drawText(QRectF(0, 0, width(), plot.top() * 0.9), Qt::AlignCenter, title_);
    paintScale(p, plot);

    const qreal slot = plot.width() / std::max<qsizetype>(bars_.size(), 1);
    for (int i = 0; i < bars_.size(); ++i) {
        paintBar(p, i, plot);
        paintLabel(p, QRectF(plot.left() + slot * i, plot.bottom(), slot, height() - plot.bottom()), bars_[i].label);
        if (hasFocus() && i == chosen_) { // the bar Enter chooses, in the focus's yellow
            p.setPen(QPen(QColor(255, 255, 0), std::max(2.0, width() / 200.0)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(plot.left() + slot * i, plot.top(), slot, plot.height()));
        }
    }
}
