#include "reviewscrollbar.h"

ReviewScrollBar::ReviewScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::NoFocus); // the keys of the list move it, through the window
    setCursor(Qt::ArrowCursor);
}

// The look is given in pixels, so it is given again whenever the stage's scale changes the width.
void ReviewScrollBar::resizeEvent(QResizeEvent* e)
{
    QScrollBar::resizeEvent(e);
    if (width() == styledWidth_)
        return;
    styledWidth_ = width();
    const int round = std::max(1, width() / 2);
    setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(34, 34, 34); border: none; border-radius: %1px; width: %2px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(255, 128, 0); border-radius: %1px; min-height: %3px; }"
        "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { background: rgb(255, 168, 80); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                      .arg(round)
                      .arg(width())
                      .arg(width() * 3));
}
