#pragma once
// One round of the look back: round and category, the question, the player's answer with a tick
// when it was right and a cross when not, the right answer, the joker, the points and the
// seconds. A class game's round shows instead how many of the class answered it right, with a
// tick when at least half did and a cross when fewer did, and how many used a joker. Every text is shown whole: a text longer than its column breaks into lines there and
// the row grows to the tallest of its columns. It paints at the width it is given, with the
// font of its list sized by the list's line height.
// A class game's row starts with a box: ticked, its round goes into the set to repeat.
#include "classgame.h"
#include "reviewcolumns.h"
#include "roundrecord.h"
#include "wrappedtext.h"
#include <QWidget>
#include <array>

class ReviewRow : public QWidget {
    Q_OBJECT
public:
    enum class Mark { Tick, Cross };

    explicit ReviewRow(QWidget* parent);
    void setRecord(const RoundRecord& record);
    // A class game's round, counted: the row shows the class game's columns.
    void setTally(const ClassRoundTally& tally);
    ReviewColumnTable columns() const { return columns_; }
    void setStriped(bool striped);
    // The row the player has chosen stands out as an answer field of the play screen does.
    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }
    // A class game's round is ticked in or out of the set to repeat; a single game's has no box.
    void setPicked(std::optional<bool> picked);
    std::optional<bool> picked() const { return picked_; }
    QRectF pickBox() const; // the box, in the row's own coordinates

    // Lays the texts out for a width and a line height; returns the height the row needs.
    int layOut(int width, qreal lineHeight);

    // The whole text of a column, and its lines as painted, in the row's own coordinates.
    QString text(ReviewColumn column) const;
    std::vector<WrappedText::Line> lines(ReviewColumn column) const;
    Mark mark() const;

    // The font for a line of the given height: the list's family, sized by the line.
    static QFont lineFont(const QFont& base, qreal lineHeight, bool bold = false);
    static QRectF cellRect(ReviewColumn column, const QRectF& line);
    static QRectF cellRect(const ReviewColumnLook& look, const QRectF& line);
    // Where the columns stand in a row or in the headings of that width.
    static QRectF columnsLine(qreal width, qreal lineHeight);

signals:
    void clicked();
    void pickClicked(); // a click on a class game's box, or beside it in its strip

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRectF textRect(ReviewColumn column) const;
    qreal textTop() const;
    void paintMark(QPainter& p) const;
    void paintPick(QPainter& p) const;
    QString spokenText() const;
    QString spokenTally() const;
    QString classText(ReviewColumn column) const;

    RoundRecord record_;
    std::optional<ClassRoundTally> tally_; // a class game's round
    ReviewColumnTable columns_ = ReviewColumns;
    std::array<WrappedText, ReviewColumns.size()> cells_;
    qreal lineHeight_ = 14;
    bool striped_ = false;
    bool chosen_ = false;
    std::optional<bool> picked_;
    bool pressed_ = false;
};
