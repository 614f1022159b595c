/*
 * Makes one pass through Qt's event queue, so other handlers may run before this returns.
 */
#include "events.h"
#include <QCoreApplication>

void LetPendingEventsRun()
{
    QCoreApplication::processEvents();
}
