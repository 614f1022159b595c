#pragma once
// The scroll bar of the look back, in the game's look: an orange handle on a dark groove, with
// no arrow buttons. It is drawn from its own width, so it stays sharp at every size of the stage.
#include <QScrollBar>

class ReviewScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ReviewScrollBar(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int styledWidth_ = -1;
};
