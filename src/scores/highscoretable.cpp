#include "highscoretable.h"
#include <QLocale>
#include <cmath>

double HighscoreTable::PointsValue(const QString& points)
{
    bool ok = false;
    const double value = QLocale().toDouble(points, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

void HighscoreTable::EnterHighscore(const QString& PlayerName, std::int16_t PlayerScore)
{
    const double S = PlayerScore;
    const HighscoreEntry entry{QString::number(PlayerScore), PlayerName};
    enteredPlace_ = 0;
    if (S < points(4))
        return;
    if (S >= points(0)) {
        ShiftHighscores(1);
        setPlace(PlaceIndex, entry);
        enteredPlace_ = PlaceIndex + 1;
        return;
    }
    for (PlaceIndex = 1; PlaceIndex <= 4; ++PlaceIndex) {
        if (S < points(PlaceIndex - 1) && S >= points(PlaceIndex)) {
            ShiftHighscores(static_cast<std::int16_t>(PlaceIndex + 1));
            setPlace(PlaceIndex, entry);
            enteredPlace_ = PlaceIndex + 1;
            return;
        }
    }
}

void HighscoreTable::ShiftHighscores(std::int16_t k)
{
    Q_ASSERT(k >= 1 && k <= 5);
    for (PlaceIndex = 4; PlaceIndex >= k; --PlaceIndex)
        setPlace(PlaceIndex, place(PlaceIndex - 1));
}
