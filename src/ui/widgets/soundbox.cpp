#include "soundbox.h"
#include <QMouseEvent>

SoundBox::SoundBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

// A check box would take this press as a new press and turn again at its release; with no press,
// the release does nothing.
void SoundBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
}
