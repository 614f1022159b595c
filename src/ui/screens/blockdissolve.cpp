#include "blockdissolve.h"

namespace {
// A frame about as often as the screen shows one, each taking the cells up to this many pauses:
// 100 x 100 random cells go in some 17 frames, about a quarter of a second.
constexpr int FrameInterval = 16; // ms
constexpr int PausesPerFrame = 600;
} // namespace

BlockDissolve::BlockDissolve(Random& random, QObject* parent) : QObject(parent), random_(random)
{
    frames_.setInterval(FrameInterval);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &BlockDissolve::paintFrame);
}

bool BlockDissolve::start(PictureBox& picture, int style, int blocks)
{
    if (isRunning())
        return false;
    picture_ = &picture;
    // Every box is painted in the back colour, so each painted cell shows the background.
    savedDrawingColour_ = picture.foreColor();
    picture.setForeColor(picture.backColor());
    const DissolveGrid grid(picture.scaleWidth(), picture.scaleHeight(), blocks);
    steps_ = dissolveSteps(style, grid, [this] { return random_.uniform(); });
    next_ = 0;
    frames_.start();
    return true;
}

void BlockDissolve::paintFrame()
{
    if (!picture_) {
        finish();
        return;
    }
    // One repaint of the element for the whole frame: hundreds of cells, each asking for a
    // repaint of its own, cost more in bookkeeping than a repaint of the whole element.
    picture_->setUpdatesEnabled(false);
    int pauses = 0;
    while (next_ < steps_.size() && pauses < PausesPerFrame) {
        const DissolveStep& step = steps_[next_++];
        if (step.kind == DissolveStep::Pause)
            ++pauses;
        else
            picture_->fillBox(step.box.x1, step.box.y1, step.box.x2, step.box.y2);
    }
    picture_->setUpdatesEnabled(true); // and the element is repainted
    if (next_ == steps_.size())
        finish();
}

void BlockDissolve::finish()
{
    frames_.stop();
    if (picture_)
        picture_->setForeColor(savedDrawingColour_);
    picture_ = nullptr;
    steps_ = {}; // up to some 20 000 steps, not kept
    next_ = 0;
    emit finished();
}
