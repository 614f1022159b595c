#include "reviewkey.h"
#include "reviewpanel.h"
#include <QApplication>
#include <QKeyEvent>

ReviewKey::ReviewKey(QWidget* window, ReviewPanel& panel) : window_(window), panel_(panel)
{
    qApp->installEventFilter(this);
}

bool ReviewKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* w = qobject_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_R || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (!w || w->window() != window_)
        return false;
    // Pressed again over the open look back, the key stays there and goes nowhere else.
    if (panel_.isOpen())
        return true;
    if (!panel_.buttonReachable())
        return false;
    // Taken here, once: a key left to travel up through the parents would come back to this filter.
    panel_.ReviewClicked();
    return true;
}
