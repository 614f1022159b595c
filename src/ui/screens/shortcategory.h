#pragma once
// A category's name short enough to stand under its bar of Statistik's chart, twenty side by
// side: Kolibrix's own by a word of a few letters ("Gesch.", "Führer."), a set's own as it is
// written (the chart cuts it where it must).
#include <QString>

namespace ShortCategory {
QString of(int round, const QString& category);
}
