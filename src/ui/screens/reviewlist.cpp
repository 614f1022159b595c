#include "reviewlist.h"
#include "colours.h"
#include "reviewscrollbar.h"
#include <QPainter>
#include <QWheelEvent>

namespace {
// A line is 210 twips at the list's 9135: its fourteen pixels in the window.
constexpr qreal LineShare = 210.0 / 9135.0;
constexpr qreal LineTwips = 210;
}

ReviewList::ReviewList(QWidget* parent) : Element(parent)
{
    view_ = new QWidget(this);
    rowsArea_ = new QWidget(view_);
    scrollBar_ = new ReviewScrollBar(this);
    makeRows(Lines);
    connect(scrollBar_, &QScrollBar::valueChanged, rowsArea_, [this](int value) { rowsArea_->move(0, -value); });
    setAccessibleName(QStringLiteral("Die Runden deines letzten Spiels"));
}

// Rows are made as a game needs them and kept for the next look back.
void ReviewList::makeRows(int count)
{
    for (int i = int(rows_.size()); i < count; ++i) {
        auto* row = new ReviewRow(rowsArea_);
        row->setStriped(i % 2 == 1);
        row->hide();
        connect(row, &ReviewRow::clicked, this, [this, i] { choose(i); });
        connect(row, &ReviewRow::pickClicked, this, [this, i] { togglePick(i); });
        rows_.push_back(row);
        tops_.push_back(0);
    }
}

QScrollBar* ReviewList::scrollBar() const { return scrollBar_; }

// A line is 210 twips at every width the list is given, so a list made narrower keeps its font.
qreal ReviewList::lineHeight() const
{
    return twipsWidth() > 0 ? width() / twipsWidth() * LineTwips : width() * LineShare;
}

void ReviewList::showRounds(const std::vector<RoundRecord>& rounds)
{
    shown_ = int(rounds.size());
    makeRows(shown_);
    for (int i = 0; i < shown_; ++i)
        row(i)->setRecord(rounds[static_cast<std::size_t>(i)]);
    columns_ = ReviewColumns;
    picking_ = false;
    setAccessibleName(QStringLiteral("Die Runden deines letzten Spiels"));
    showFromTop();
}

void ReviewList::showClassRounds(const std::vector<ClassRoundTally>& rounds)
{
    shown_ = int(rounds.size());
    makeRows(shown_);
    for (int i = 0; i < shown_; ++i) {
        const ClassRoundTally& tally = rounds[static_cast<std::size_t>(i)];
        row(i)->setTally(tally);
        row(i)->setPicked(tally.played > 0 && tally.mostlyWrong());
    }
    columns_ = ClassReviewColumns;
    picking_ = true;
    setAccessibleName(QStringLiteral("Die Runden des Klassenquiz"));
    showFromTop();
}

void ReviewList::showFromTop()
{
    for (int i = 0; i < int(rows_.size()); ++i) {
        row(i)->setChosen(false);
        row(i)->setVisible(i < shown_);
    }
    chosen_ = -1;
    update();
    layOutRows();
    // Every look starts at the top with round 1 chosen, however far the last one went.
    scrollBar_->setValue(0);
    if (shown_ > 0)
        choose(0);
    else
        emit chosenChanged(chosen_);
    emit picksChanged();
}

std::vector<int> ReviewList::picked() const
{
    std::vector<int> picked;
    for (int i = 0; picking_ && i < shown_; ++i)
        if (row(i)->picked().value_or(false))
            picked.push_back(i);
    return picked;
}

bool ReviewList::togglePick(int index)
{
    if (!picking_ || index < 0 || index >= shown_)
        return false;
    row(index)->setPicked(!row(index)->picked().value_or(false));
    emit picksChanged();
    return true;
}

void ReviewList::choose(int index)
{
    if (index < 0 || index >= shown_)
        return;
    if (chosen_ >= 0)
        row(chosen_)->setChosen(false);
    chosen_ = index;
    row(index)->setChosen(true);
    keepInView(index);
    emit chosenChanged(index);
}

bool ReviewList::takeKey(int key)
{
    const int last = shown_ - 1;
    const int from = chosen_;
    switch (key) {
    case Qt::Key_Down: choose(from < 0 ? 0 : std::min(from + 1, last)); return true;
    case Qt::Key_Up: choose(from < 0 ? 0 : std::max(from - 1, 0)); return true;
    case Qt::Key_PageDown: choose(pageFrom(std::max(from, 0), +1)); return true;
    case Qt::Key_PageUp: choose(pageFrom(std::max(from, 0), -1)); return true;
    case Qt::Key_Home: choose(0); return true;
    case Qt::Key_End: choose(last); return true;
    default: return false;
    }
}

int ReviewList::rowAt(int y) const
{
    int found = 0;
    for (int i = 0; i < shown_; ++i)
        if (tops_[std::size_t(i)] <= y)
            found = i;
    return found;
}

// A page on from a row: the farthest row that fits one view together with it, at least the next.
int ReviewList::pageFrom(int index, int direction) const
{
    if (shown_ == 0)
        return -1;
    const auto top = [this](int i) { return tops_[std::size_t(i)]; };
    const auto bottom = [this, top](int i) { return top(i) + row(i)->height(); };
    int to = index;
    if (direction > 0)
        while (to + 1 < shown_ && bottom(to + 1) - top(index) <= view_->height())
            ++to;
    else
        while (to > 0 && bottom(index) - top(to - 1) <= view_->height())
            --to;
    return std::clamp(to == index ? index + direction : to, 0, shown_ - 1);
}

// Scrolls no further than needed; a row taller than the view shows from its top.
void ReviewList::keepInView(int index)
{
    const int top = tops_[std::size_t(index)];
    const int bottom = top + row(index)->height();
    int value = scrollBar_->value();
    if (bottom > value + view_->height())
        value = bottom - view_->height();
    if (top < value)
        value = top;
    scrollBar_->setValue(value);
}

// The headings take the first line; the rows follow without a gap, each as tall as it needs.
// The scroll bar stands at the right, beside the rows.
void ReviewList::layOutRows()
{
    const qreal line = lineHeight();
    const int headings = static_cast<int>(std::ceil(line));
    const int bar = std::max(4, static_cast<int>(std::lround(line * 0.5)));
    const int columns = width() - bar - static_cast<int>(std::lround(line * 0.3));
    view_->setGeometry(0, headings, columns, height() - headings);
    scrollBar_->setGeometry(width() - bar, headings, bar, height() - headings);
    int top = 0;
    for (int i = 0; i < shown_; ++i) {
        const int rowHeight = row(i)->layOut(columns, line);
        row(i)->setGeometry(0, top, columns, rowHeight);
        tops_[std::size_t(i)] = top;
        top += rowHeight;
    }
    rowsArea_->resize(columns, std::max(top, view_->height()));
    scrollBar_->setRange(0, std::max(0, top - view_->height()));
    scrollBar_->setPageStep(view_->height());
    scrollBar_->setSingleStep(static_cast<int>(std::lround(line)));
    scrollBar_->setVisible(top > view_->height());
    rowsArea_->move(0, -scrollBar_->value());
}

// At another scale the rows take new heights: the chosen row stays in view, else the top one.
void ReviewList::resizeEvent(QResizeEvent*)
{
    const int topRow = rowAt(scrollBar_->value());
    layOutRows();
    if (chosen_ >= 0)
        keepInView(chosen_);
    else if (shown_ > 0)
        scrollBar_->setValue(tops_[std::size_t(topRow)]);
}

void ReviewList::wheelEvent(QWheelEvent* e)
{
    const QPoint pixels = e->pixelDelta();
    const int step = pixels.isNull() ? static_cast<int>(e->angleDelta().y() / 120.0 * 3 * lineHeight()) : pixels.y();
    scrollBar_->setValue(scrollBar_->value() - step);
    e->accept();
}

QRectF ReviewList::headingRect(const ReviewColumnLook& look) const
{
    return ReviewRow::cellRect(look, ReviewRow::columnsLine(view_->width(), lineHeight()));
}

void ReviewList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF line = ReviewRow::columnsLine(view_->width(), lineHeight());
    p.setFont(ReviewRow::lineFont(font(), line.height(), true));
    p.setPen(Qt::white);
    for (const ReviewColumnLook& look : columns_)
        p.drawText(headingRect(look), int(look.align | Qt::AlignVCenter), QString::fromUtf8(look.heading));
    p.setPen(QPen(Colours::Orange, qMax(1.0, line.height() / 14)));
    p.drawLine(QPointF(0, line.bottom() - 0.5), QPointF(width(), line.bottom() - 0.5));
}
