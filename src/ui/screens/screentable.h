#pragma once
// Which elements each screen shows.
#include "elements.h"
#include "screen.h"
#include "screenfacts.h"
#include <QList>
#include <QSet>

namespace ScreenTable {

// Every element whose showing the table decides.
QList<QWidget*> elements(const Elements& ui);
// The elements shown on the screen beneath, with the panels open over it, bottom to top.
QSet<QWidget*> shownOn(const Elements& ui, Screen beneath, const QList<Screen>& panels, const ScreenFacts& facts);

} // namespace ScreenTable
