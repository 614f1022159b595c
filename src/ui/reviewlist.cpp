/*
 * Shows the rounds of a game as rows under a painted line of headings. All rows are created once
 * as children and then reused: showRounds fills and shows as many as there are rounds, and
 * resizeEvent places them whether they are visible or not.
 */
#include "reviewlist.h"
#include <QPainter>

ReviewList::ReviewList(QWidget* parent) : Element(parent)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i] = new ReviewRow(this);
        rows_[i]->setStriped(i % 2 == 1);
        rows_[i]->hide();
    }
    setAccessibleName(QStringLiteral("Die Runden deines letzten Spiels"));
}

void ReviewList::showRounds(const std::vector<RoundRecord>& rounds)
{
    // Rounds beyond the last row are left out: 25 records fill 20 rows, and an empty record hides
    // them all.
    shown_ = static_cast<int>(std::min<std::size_t>(rounds.size(), rows_.size()));
    for (int i = 0; i < Lines; ++i) {
        if (i < shown_)
            row(i)->setRecord(rounds[static_cast<std::size_t>(i)]);
        row(i)->setVisible(i < shown_);
    }
}

// The headings take the first line, the rounds the twenty below; lines meet without a gap.
void ReviewList::resizeEvent(QResizeEvent*)
{
    for (int i = 0; i < Lines; ++i) {
        // Both edges are rounded from the same multiples, so one row's bottom is the next one's
        // top. At a height of 430 a line is about 20.48: row 0 runs from 20 to 41, row 1 from 41
        // to 61.
        const int top = static_cast<int>(std::lround(lineHeight() * (i + 1)));
        const int bottom = static_cast<int>(std::lround(lineHeight() * (i + 2)));
        row(i)->setGeometry(0, top, width(), bottom - top);
    }
}

void ReviewList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF line(0, 0, width(), lineHeight());
    p.setFont(ReviewRow::lineFont(font(), static_cast<int>(line.height()), true));
    p.setPen(Qt::white);
    for (const ReviewColumnLook& look : ReviewColumns)
        p.drawText(ReviewRow::cellRect(look.column, line), int(look.align | Qt::AlignVCenter), QString::fromUtf8(look.heading));
    p.setPen(QPen(QColor(255, 128, 0), qMax(1.0, line.height() / 14)));
    p.drawLine(QPointF(0, line.bottom() - 0.5), QPointF(width(), line.bottom() - 0.5));
}
