#include "highscoretable.h"
#include <QLocale>
#include <cmath>

double HighscoreTable::pointsValue(const QString& points)
{
    bool ok = false;
    const double value = QLocale().toDouble(points, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

void HighscoreTable::enter(const QString& name, std::int16_t gamePoints)
{
    const double score = gamePoints;
    enteredPlace_ = 0;
    if (score < points(4))
        return;
    // Above every entry with the same points. A table out of order (a file edited by hand) takes
    // the game below the first place that beats it and above the next that does not.
    for (int index = 0; index <= 4; ++index) {
        if ((index == 0 || score < points(index - 1)) && score >= points(index)) {
            shiftDown(index + 1);
            setPlace(index, {QString::number(gamePoints), name});
            enteredPlace_ = index + 1;
            return;
        }
    }
}

void HighscoreTable::shiftDown(int k)
{
    Q_ASSERT(k >= 1 && k <= 5);
    for (int index = 4; index >= k; --index)
        setPlace(index, place(index - 1));
}
