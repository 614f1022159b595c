#pragma once
// The play screen's pictures: the verdicts, the winner's balloons and rosette, the time bar's face.
#include <QSize>

class QPainter;

namespace Art {
void paintVerdict(QPainter& p, QSize size, bool right); // "Richtig" or "Falsch"
void paintVerdictMark(QPainter& p, QSize size, bool right); // the tick or cross beside an answer
void paintBalloons(QPainter& p, QSize size);
void paintRosette(QPainter& p, QSize size);
void paintTimeBanner(QPainter& p, QSize size);
void paintStripe(QPainter& p, QSize size);
}
