/*
 * Breaks a text into lines with QTextLayout and keeps the result for measuring, reading back and
 * painting. Until layOut has run, there are no lines and draw paints nothing.
 */
#include "wrappedtext.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

qreal WrappedText::layOut(const QString& text, const QFont& font, qreal width, Qt::Alignment align)
{
    // Repeated calls with the same input, as on each repaint, cost just this comparison.
    if (layout_ && text == text_ && font == font_ && width == width_ && align == align_)
        return height_;
    text_ = text;
    font_ = font;
    width_ = width;
    align_ = align;
    layout_ = std::make_unique<QTextLayout>(text, font);
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    const qreal spacing = QFontMetricsF(font).lineSpacing();
    qreal y = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // A width of zero or less is laid out as 1.
        line.setLineWidth(std::max<qreal>(1, width));
        line.setPosition(QPointF(0, y));
        y += spacing;
    }
    layout_->endLayout();
    // The block is one line high even if no line was created.
    height_ = std::max(y, spacing);
    return height_;
}

int WrappedText::lineCount() const { return layout_ ? layout_->lineCount() : 0; }

std::vector<WrappedText::Line> WrappedText::lines() const
{
    std::vector<Line> laid;
    for (int i = 0; i < lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        // The rectangle includes the position set in layOut, so it counts from the block's top
        // left.
        laid.push_back({text_.mid(line.textStart(), line.textLength()), line.naturalTextRect()});
    }
    return laid;
}

void WrappedText::draw(QPainter& p, QPointF topLeft) const
{
    if (layout_)
        layout_->draw(&p, topLeft);
}
