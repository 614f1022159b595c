/*
 * Paints one round of the look back as a line of cells and offers the same round as tooltips and
 * as a spoken sentence. setRecord keeps a cleaned copy of the record, from which everything else
 * is derived. text() gives a cell's full wording, shownText() cuts it to the cell's width, and
 * painting and tooltips both build on these two, so a tooltip can tell whether something was cut
 * off.
 */
#include "reviewrow.h"
#include "artwork.h"
#include "label.h"
#include "tenths.h"
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

namespace {
const QColor CategoryColour(255, 128, 0);   // the orange of the game's headings
const QColor TextColour(255, 255, 255);
const QColor RightColour(140, 235, 140);
const QColor FigureColour(192, 192, 192);
const QColor JokerColour(200, 150, 255);
const QColor StripeColour(34, 34, 34);

const QString TimeRanOut = QStringLiteral("Zeit abgelaufen");

// Tenths become seconds with one decimal in the default locale: 123 gives "12,3 s" where the comma
// is the decimal sign.
QString seconds(int tenths) { return QLocale().toString(tenths / 10.0, 'f', 1) + QStringLiteral(" s"); }

// The flags in removed run parallel to the answers. Two removed answers come out as „A“ und „B“,
// none as an empty text.
QString removedAnswers(const RoundRecord& r)
{
    QStringList gone;
    for (std::size_t i = 0; i < r.answers.size(); ++i)
        if (r.removed[i])
            gone << QStringLiteral("„%1“").arg(r.answers[i]);
    return gone.join(QStringLiteral(" und "));
}
}

ReviewRow::ReviewRow(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

// The bank's texts are written for the play screen's labels, where "&&" shows one "&".
void ReviewRow::setRecord(const RoundRecord& record)
{
    record_ = record;
    record_.question = Label::withoutAccessKeys(record.question);
    for (QString& answer : record_.answers)
        answer = Label::withoutAccessKeys(answer);
    // The spoken text is built from record_, so this has to follow the cleaning above, or the
    // doubled ampersands would be read out.
    setAccessibleName(spokenText());
    update();
}

void ReviewRow::setStriped(bool striped)
{
    striped_ = striped;
    update();
}

QString ReviewRow::text(ReviewColumn column) const
{
    switch (column) {
    case ReviewColumn::Round: return QString::number(record_.round);
    case ReviewColumn::Category: return record_.category;
    case ReviewColumn::Question: return record_.question;
    // The choice is an optional index into the answers; without one the cell says that the time
    // ran out.
    case ReviewColumn::Chosen: return record_.chosen ? record_.answers[static_cast<std::size_t>(*record_.chosen)] : TimeRanOut;
    // The right answer is the first in the record, and the index of the chosen one counts in that
    // same order.
    case ReviewColumn::Right: return record_.answers[0];
    case ReviewColumn::Joker: return record_.jokerUsed ? QStringLiteral("50/50") : QString();
    case ReviewColumn::Points: return Tenths::display(record_.pointsWon);
    case ReviewColumn::Time: return seconds(record_.tenths);
    }
    return {};
}

QFont ReviewRow::lineFont(const QFont& base, int lineHeight, bool bold)
{
    QFont f = base;
    // The letters take 0.7 of the line, 14 pixels in a line of 20. The lower bound matters for
    // tiny rows, where the product rounds down to 0 and Qt accepts only sizes above zero.
    f.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.7)));
    f.setBold(bold);
    return f;
}

QRectF ReviewRow::cellRect(ReviewColumn column, const QRectF& line)
{
    const ReviewColumnLook& look = reviewColumn(column);
    return QRectF(line.left() + look.left * line.width(), line.top(), look.width * line.width(), line.height());
}

// The player's answer leaves room for its mark at the start.
QRectF ReviewRow::textRect(ReviewColumn column) const
{
    QRectF cell = cellRect(column, rect());
    // In a row 20 high the text starts 21 pixels into the cell, clear of the mark, which
    // paintEvent draws from 2 to 17. Change the two places together.
    if (column == ReviewColumn::Chosen)
        cell.setLeft(cell.left() + height() * 1.05);
    return cell;
}

QString ReviewRow::shownText(ReviewColumn column) const
{
    // The font measured here must be the one paintEvent draws with, or texts would be cut too
    // early or too late.
    const QFontMetricsF metrics(lineFont(font(), height()));
    return metrics.elidedText(text(column), Qt::ElideRight, textRect(column).width());
}

QString ReviewRow::toolTipAt(QPoint place) const
{
    for (const ReviewColumnLook& look : ReviewColumns) {
        if (!cellRect(look.column, rect()).contains(place))
            continue;
        // A used joker always gets a tooltip, since its cell says only "50/50" and not which
        // answers went.
        if (look.column == ReviewColumn::Joker && record_.jokerUsed)
            return QStringLiteral("Der Joker nahm %1 weg").arg(removedAnswers(record_));
        // Other cells show their full text only if it was shortened; an empty result means no
        // tooltip, as in the gaps between columns.
        return shownText(look.column) != text(look.column) ? text(look.column) : QString();
    }
    return {};
}

bool ReviewRow::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = toolTipAt(help->pos());
        // Hiding is explicit, so that a tip from a neighbouring cell does not linger over a cell
        // that has none.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(e);
}

// A tick or a cross, drawn as a shape so it reads the same in every font and for every eye.
// The same tick or cross the play screen shows beside a judged answer.
void ReviewRow::paintMark(QPainter& p, const QRectF& box) const
{
    const Picture mark = record_.right() ? Picture::TickMark : Picture::CrossMark;
    p.drawPixmap(box.topLeft(), Artwork::pixmap(mark, box.size().toSize(), devicePixelRatioF()));
}

void ReviewRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (striped_)
        p.fillRect(rect(), StripeColour);
    p.setFont(lineFont(font(), height()));
    const qreal side = height() * 0.75;
    paintMark(p, QRectF(cellRect(ReviewColumn::Chosen, rect()).left() + height() * 0.1, (height() - side) / 2, side, side));
    static const std::pair<ReviewColumn, QColor> colours[] = {
        {ReviewColumn::Round, FigureColour}, {ReviewColumn::Category, CategoryColour},
        {ReviewColumn::Question, TextColour}, {ReviewColumn::Chosen, TextColour},
        {ReviewColumn::Right, RightColour}, {ReviewColumn::Joker, JokerColour},
        {ReviewColumn::Points, FigureColour}, {ReviewColumn::Time, FigureColour},
    };
    for (const auto& [column, colour] : colours) {
        // The note that time ran out is grey, to set it apart from an answer the player gave.
        p.setPen(record_.timedOut() && column == ReviewColumn::Chosen ? FigureColour : colour);
        p.drawText(textRect(column), int(reviewColumn(column).align | Qt::AlignVCenter), shownText(column));
    }
}

// What a screen reader says for the line.
QString ReviewRow::spokenText() const
{
    // The two texts go in through one call of arg, which replaces both places at once; in separate
    // calls a "%3" within the category would be taken for a place to fill.
    QString s = QStringLiteral("Runde %1, %2. Frage: %3 ").arg(record_.round).arg(record_.category, record_.question);
    if (record_.timedOut())
        s += QStringLiteral("Keine Antwort, die Zeit ist abgelaufen. ");
    else
        s += QStringLiteral("Deine Antwort: %1, %2. ").arg(text(ReviewColumn::Chosen), record_.right() ? QStringLiteral("richtig") : QStringLiteral("falsch"));
    // The right answer is named only when the player's was not right, as it would otherwise be
    // heard twice.
    if (!record_.right())
        s += QStringLiteral("Richtig ist: %1. ").arg(record_.answers[0]);
    if (record_.jokerUsed)
        s += QStringLiteral("Mit Joker, weg waren %1. ").arg(removedAnswers(record_));
    s += QStringLiteral("%1 Punkte, %2 Sekunden.").arg(Tenths::display(record_.pointsWon), QLocale().toString(record_.tenths / 10.0, 'f', 1));
    return s;
}
