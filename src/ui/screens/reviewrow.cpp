/*
 * Turns one round into a painted, clickable row with a spoken name. A record or a tally is stored
 * first, then layOut() wraps the columns' texts into cells_ for a width and a line height, and
 * painting draws those cells. The setters repaint but do not wrap again, so layOut() has to follow
 * a new record, tally, width or line height. Whether tally_ holds a value decides between the
 * class game's texts, mark and spoken name and the single game's, while picked_ decides whether a
 * box is drawn.
 */
#include "reviewrow.h"
#include "artwork.h"
#include "colours.h"
#include "label.h"
#include "reviewwords.h"
#include "tenths.h"
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor JokerColour(200, 150, 255);
const QColor StripeColour(34, 34, 34);
const QColor MostlyWrongColour(255, 150, 150); // a class's round most got wrong, beside its cross

QColor colourOf(ReviewColumn column)
{
    switch (column) {
    case ReviewColumn::Category: return Colours::Orange;
    case ReviewColumn::Question:
    case ReviewColumn::Chosen: return Colours::Text;
    case ReviewColumn::Right: return Colours::RightAnswer;
    case ReviewColumn::Joker: return JokerColour;
    default: return Colours::Figures;
    }
}
}

ReviewRow::ReviewRow(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ReviewRow::setRecord(const RoundRecord& record)
{
    record_ = record;
    // A row can go from a class game's round back to a single one, so the tally and the pick are
    // dropped before the name is built; a tally left behind would still steer text() and mark().
    tally_.reset();
    picked_.reset();
    columns_ = ReviewColumns;
    setAccessibleName(spokenText());
    update();
}

void ReviewRow::setTally(const ClassRoundTally& tally)
{
    record_ = tally.round;
    tally_ = tally;
    columns_ = ClassReviewColumns;
    setAccessibleName(spokenTally());
    update();
}

ReviewRow::Mark ReviewRow::mark() const
{
    const bool right = tally_ ? !tally_->mostlyWrong() : record_.right();
    return right ? Mark::Tick : Mark::Cross;
}

// "12 von 22 richtig": of those who played the round, a late joiner not yet.
QString ReviewRow::classText(ReviewColumn column) const
{
    switch (column) {
    case ReviewColumn::Chosen: return QStringLiteral("%1 von %2 richtig").arg(tally_->right()).arg(tally_->played);
    case ReviewColumn::Joker: return tally_->jokers > 0 ? QString::number(tally_->jokers) : QString();
    case ReviewColumn::Points:
    case ReviewColumn::Time: return QString();
    default: return text(column);
    }
}

void ReviewRow::setPicked(std::optional<bool> picked)
{
    // A pick is kept only while a tally is there, so setTally() has to come before setPicked(); on
    // a single game's row the value is dropped.
    picked_ = tally_ ? picked : std::nullopt;
    setAccessibleName(tally_ ? spokenTally() : spokenText());
    update();
}

// The box stands in the first line's height at the start of the row, as the marks stand.
QRectF ReviewRow::pickBox() const
{
    // With a line height of 20 the box is 14 wide and sits 3 below the row's top, centred in the
    // strip that ClassPickWidth, a share of the line's width, sets aside.
    const qreal side = lineHeight_ * 0.7;
    const QRectF line = columnsLine(width(), lineHeight_);
    const qreal strip = ClassPickWidth * line.width();
    return QRectF(line.left() + (strip - side) / 2, (lineHeight_ - side) / 2, side, side);
}

void ReviewRow::setStriped(bool striped)
{
    striped_ = striped;
    update();
}

void ReviewRow::setChosen(bool chosen)
{
    chosen_ = chosen;
    update();
}

QString ReviewRow::text(ReviewColumn column) const
{
    // The comparison leans on the order of ReviewColumn: Joker and what is declared after it go to
    // classText(). That method hands columns it has no case for back to text(), so a column sent
    // there from here needs its own case, or the two would call each other without end.
    if (tally_ && (column == ReviewColumn::Chosen || column >= ReviewColumn::Joker))
        return classText(column);
    switch (column) {
    case ReviewColumn::Round: return QString::number(record_.round);
    case ReviewColumn::Category: return record_.category;
    case ReviewColumn::Question: return record_.question;
    case ReviewColumn::Chosen: return ReviewWords::chosen(record_);
    case ReviewColumn::Right: return record_.answers[0];
    case ReviewColumn::Joker: return record_.jokerUsed ? QStringLiteral("50/50") : QString();
    case ReviewColumn::Points: return Tenths::display(record_.pointsWon);
    case ReviewColumn::Time: return ReviewWords::seconds(record_.tenths);
    }
    return {};
}

QFont ReviewRow::lineFont(const QFont& base, qreal lineHeight, bool bold)
{
    QFont f = base;
    // A line height of 20 gives a pixel size of 14; the floor of 1 is there because Qt takes no
    // pixel size of zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.7)));
    f.setBold(bold);
    return f;
}

QRectF ReviewRow::cellRect(ReviewColumn column, const QRectF& line) { return cellRect(reviewColumn(column), line); }

QRectF ReviewRow::cellRect(const ReviewColumnLook& look, const QRectF& line)
{
    return QRectF(line.left() + look.left * line.width(), line.top(), look.width * line.width(), line.height());
}

// The columns keep off the edges, where the frame of the chosen row is drawn.
QRectF ReviewRow::columnsLine(qreal width, qreal lineHeight)
{
    return QRectF(lineHeight * 0.25, 0, width - lineHeight * 0.5, lineHeight);
}

// The player's answer leaves room for its mark at the start.
QRectF ReviewRow::textRect(ReviewColumn column) const
{
    QRectF cell = cellRect(reviewColumn(columns_, column), columnsLine(width(), lineHeight_));
    if (column == ReviewColumn::Chosen)
        cell.setLeft(cell.left() + lineHeight_ * 1.05);
    return cell;
}

// A line of one text line stands centred in the row's first line height; more lines follow it.
qreal ReviewRow::textTop() const
{
    return (lineHeight_ - QFontMetricsF(lineFont(font(), lineHeight_)).lineSpacing()) / 2;
}

// Wraps each column's text and keeps the line height, which painting and hit testing work from
// later. With a line height of 20 and a line spacing of 17, textTop() is 1.5: a tallest text of 34
// makes the row 37 high, while one of 17 needs just 20.
int ReviewRow::layOut(int width, qreal lineHeight)
{
    lineHeight_ = lineHeight;
    const QFont font = lineFont(this->font(), lineHeight);
    const QRectF line = columnsLine(width, lineHeight);
    qreal tallest = 0;
    for (const ReviewColumnLook& look : columns_) {
        qreal cellWidth = cellRect(look, line).width();
        // This must be the same 1.05 line heights that textRect() takes off for the mark, or the
        // answer would be wrapped to a different width than it is painted in.
        if (look.column == ReviewColumn::Chosen)
            cellWidth -= lineHeight * 1.05;
        tallest = std::max(tallest, cells_[std::size_t(look.column)].layOut(text(look.column), font, cellWidth, look.align));
    }
    return static_cast<int>(std::ceil(std::max(lineHeight, tallest + 2 * textTop())));
}

std::vector<WrappedText::Line> ReviewRow::lines(ReviewColumn column) const
{
    std::vector<WrappedText::Line> laid = cells_[std::size_t(column)].lines();
    const QPointF topLeft(textRect(column).left(), textTop());
    for (WrappedText::Line& line : laid)
        line.glyphs.translate(topLeft);
    return laid;
}

// The same tick or cross the play screen shows beside a judged answer.
void ReviewRow::paintMark(QPainter& p) const
{
    const qreal side = lineHeight_ * 0.75;
    // At a line height of 20 the text starts 21 into its cell; the mark is 15 wide, begins 2 into
    // the cell and ends 4 before the text.
    const QRectF box(textRect(ReviewColumn::Chosen).left() - lineHeight_ * 0.95, (lineHeight_ - side) / 2, side, side);
    const Picture mark = this->mark() == Mark::Tick ? Picture::TickMark : Picture::CrossMark;
    p.drawPixmap(box.topLeft(), Artwork::pixmap(mark, box.size().toSize(), devicePixelRatioF()));
}

// An empty grey box when the round is out; filled orange with a dark check when it is in, unlike
// the round green tick that says the class got it right.
void ReviewRow::paintPick(QPainter& p) const
{
    if (!picked_)
        return;
    const qreal pen = std::max(1.0, lineHeight_ / 12);
    // A stroke runs along the middle of its path, so half the pen is taken off each side to keep
    // the frame within pickBox().
    const QRectF box = pickBox().adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    p.setPen(QPen(*picked_ ? Colours::Orange : Colours::Figures, pen));
    p.setBrush(*picked_ ? QBrush(Colours::Orange) : QBrush(Qt::NoBrush));
    p.drawRect(box);
    if (*picked_) {
        const qreal w = box.width();
        p.setPen(QPen(Qt::black, std::max(1.5, w / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{box.topLeft() + QPointF(w * 0.2, w * 0.52), box.topLeft() + QPointF(w * 0.42, w * 0.74),
                                 box.topLeft() + QPointF(w * 0.8, w * 0.28)});
    }
}

void ReviewRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (chosen_) {
        const qreal frame = std::max(1.0, lineHeight_ / 10);
        p.fillRect(rect(), Colours::FieldGrey);
        p.setPen(QPen(Colours::Orange, frame));
        p.drawRect(QRectF(rect()).adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    } else if (striped_) {
        p.fillRect(rect(), StripeColour);
    }
    paintMark(p);
    paintPick(p);
    for (const ReviewColumnLook& look : columns_) {
        const bool noAnswer = !tally_ && record_.timedOut() && look.column == ReviewColumn::Chosen;
        const bool mostlyWrong = tally_ && tally_->mostlyWrong() && look.column == ReviewColumn::Chosen;
        p.setPen(noAnswer ? Colours::Figures : mostlyWrong ? MostlyWrongColour : colourOf(look.column));
        cells_[std::size_t(look.column)].draw(p, QPointF(textRect(look.column).left(), textTop()));
    }
}

// A click is a press and a release of the left button over the same row.
void ReviewRow::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    // Taking the press makes Qt send the matching release to this row even when the pointer has
    // left it by then, which is why mouseReleaseEvent() checks the position itself.
    e->accept();
}

void ReviewRow::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (!click)
        return;
    // This is the right end of the strip pickBox() centres the box in, so the row's left margin
    // and the space around the box count as the box, at every height of the row.
    const qreal strip = columnsLine(width(), lineHeight_).left() + ClassPickWidth * columnsLine(width(), lineHeight_).width();
    if (picked_ && e->position().x() < strip)
        emit pickClicked();
    emit clicked();
}

// What a screen reader says for a class game's line: the round, the right answer, and how many
// chose each answer.
QString ReviewRow::spokenTally() const
{
    // The number goes in first; the four texts then go in with one call, which fills their places
    // at once, so a percent sign with a digit inside a question is not taken for a place.
    QString s = QStringLiteral("Runde %1, %2. Frage: %3 Richtig ist: %4. %5")
                    .arg(record_.round)
                    .arg(record_.category, record_.question, record_.answers[0], text(ReviewColumn::Chosen));
    if (tally_->mostlyWrong())
        s += QStringLiteral(", weniger als die Hälfte");
    QStringList chosen;
    for (std::size_t i = 0; i < 4; ++i)
        chosen << QStringLiteral("%1: %2").arg(record_.answers[i]).arg(tally_->counts[i]);
    s += QStringLiteral(". Gewählt: ") + chosen.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (picked_)
        s += *picked_ ? QStringLiteral(" Zum Wiederholen angekreuzt.") : QStringLiteral(" Nicht angekreuzt.");
    return s;
}

// What a screen reader says for the line.
QString ReviewRow::spokenText() const
{
    QString s = QStringLiteral("Runde %1, %2. Frage: %3 ").arg(record_.round).arg(record_.category, record_.question);
    if (record_.timedOut())
        s += QStringLiteral("Keine Antwort, die Zeit ist abgelaufen. ");
    else
        s += QStringLiteral("Deine Antwort: %1, %2. ").arg(text(ReviewColumn::Chosen), record_.right() ? QStringLiteral("richtig") : QStringLiteral("falsch"));
    // A right answer has just been read out as the player's own, so it is not named a second time.
    if (!record_.right())
        s += QStringLiteral("Richtig ist: %1. ").arg(record_.answers[0]);
    if (record_.jokerUsed)
        s += QStringLiteral("Mit Joker, weg waren %1. ").arg(ReviewWords::removedAnswers(record_));
    s += QStringLiteral("%1 Punkte, %2 Sekunden.").arg(Tenths::display(record_.pointsWon), QLocale().toString(record_.tenths / 10.0, 'f', 1));
    return s;
}
