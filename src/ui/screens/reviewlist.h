#pragma once
// The rounds of the last game under a line of column headings. Each round's row is as tall as
// its texts need; when the rows no longer fit, the list scrolls beneath its headings, by the
// wheel, by its scroll bar and by the keys. One row can be chosen, by a click or by the keys;
// the list keeps the chosen row in view. Shown, it starts at the top with round 1 chosen.
// It holds as many rounds as a game played: a lesson of 400 rounds scrolls as one of 20 does.
// A class game's rounds each have a box that ticks them in or out of the set to repeat: at first
// those fewer than half of the class got right; a click on the box or X on the chosen row
// changes it.
#include "element.h"
#include "reviewrow.h"
#include <vector>

class ReviewScrollBar;
class QScrollBar;

class ReviewList : public Element {
    Q_OBJECT
public:
    static constexpr int Lines = 20; // the rows made at once; a longer game makes more

    explicit ReviewList(QWidget* parent);
    void showRounds(const std::vector<RoundRecord>& rounds);
    // A class game's rounds, each with how the class answered it, under the class game's headings.
    void showClassRounds(const std::vector<ClassRoundTally>& rounds);
    ReviewRow* row(int index) const { return rows_[static_cast<std::size_t>(index)]; } // 0 is round 1
    int rowsShown() const { return shown_; }

    // The chosen row, -1 for none. Choosing a row scrolls it into view.
    int chosen() const { return chosen_; }
    void choose(int index);
    // The keys that move the choice: arrows up and down, Page Up and Down, Home and End.
    // Returns whether the key is one of them.
    bool takeKey(int key);

    // A class game's ticked rounds, as indexes of the rounds shown; none for a single game.
    std::vector<int> picked() const;
    bool picksRounds() const { return picking_; }
    // Ticks the row in or out; X does so for the chosen row. Returns whether it could.
    bool togglePick(int index);

    QScrollBar* scrollBar() const;
    // The height of one line of text; rows and headings are measured in it.
    qreal lineHeight() const;
    // Where a column's heading stands, in the headings' bold font of the rows' size.
    QRectF headingRect(const ReviewColumnLook& look) const;

signals:
    void chosenChanged(int index);
    void picksChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void layOutRows();
    void showFromTop();
    void keepInView(int index);
    int rowAt(int y) const; // the row whose place holds y, in the list of rows' own measure
    int pageFrom(int index, int direction) const;
    void makeRows(int count);

    QWidget* view_ = nullptr; // the window onto the rows, beneath the headings
    QWidget* rowsArea_ = nullptr; // all rows, one under the other; scrolling moves it in the view
    ReviewScrollBar* scrollBar_ = nullptr;
    std::vector<ReviewRow*> rows_;
    std::vector<int> tops_;
    ReviewColumnTable columns_ = ReviewColumns;
    int shown_ = 0;
    int chosen_ = -1;
    bool picking_ = false;
};
