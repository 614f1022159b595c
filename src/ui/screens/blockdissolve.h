#pragma once
// The block dissolve of a picture element: it paints the element over with its back colour, cell
// by cell in one of six styles, a frame of cells at a time on its own timer, and says when it has
// finished. Between two frames the window shows what is painted and handles what the player does.
#include "dissolvestyles.h"
#include "picturebox.h"
#include "random.h"
#include <QObject>
#include <QPointer>
#include <QTimer>

// The intro's pictures and the farewell's logo dissolve alike: in random cells, 160 blocks, which
// is 100 x 100 cells.
inline constexpr int IntroDissolveBlocks = 160;

class BlockDissolve : public QObject {
    Q_OBJECT
public:
    explicit BlockDissolve(Random& random, QObject* parent = nullptr);

    // Starts the dissolve of picture. style 0: rows top down; 1: rows bottom up; 2: columns left to
    // right; 3: columns right to left; 4: random cells; 5: a growing box from the centre; any other
    // value paints nothing. blocks is the number of cells per row and per column, 5..100. Until
    // finished() the picture draws in its back colour. The first frame comes from the event loop,
    // never from here. While a dissolve of this object runs, another start does nothing and gives
    // false; a dissolve of another object on another element runs beside it undisturbed.
    bool start(PictureBox& picture, int style, int blocks);
    bool isRunning() const { return frames_.isActive(); }

signals:
    // The last cell is painted and the picture has its own drawing colour again.
    void finished();

private:
    void paintFrame();
    void finish();

    Random& random_;
    QTimer frames_;
    QPointer<PictureBox> picture_; // an element that goes away ends its dissolve
    QColor savedDrawingColour_;
    DissolveSteps steps_;
    std::size_t next_ = 0;
};
