#pragma once
// The brushes and shapes the game's pictures share: Arial lettering as paths, fitting, gloss,
// stars, and the hummingbird that gives the game its name.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <initializer_list>
#include <utility>

class QPainter;

namespace Art {

using Stops = std::initializer_list<std::pair<qreal, QColor>>;

QFont arial(qreal pixelSize, bool bold = true, bool italic = false);

// The outline of a text, its glyphs' tight bounds starting at (0,0).
QPainterPath textPath(const QString& text, const QFont& font);
// The path scaled (keeping its proportions) and placed to fill the box as far as it can.
QPainterPath fitted(const QPainterPath& path, const QRectF& box, Qt::Alignment align = Qt::AlignCenter);
// The text's outline fitted into the box.
QPainterPath fittedText(const QString& text, const QRectF& box, bool bold = true, bool italic = false,
                        Qt::Alignment align = Qt::AlignCenter);

// Arial's capitals stand this part of the font's pixel size tall.
constexpr qreal ArialCapHeight = 0.716;
// The text's outline laid on its baseline at y = 0, its capitals capHeight tall, its width
// narrowed by squeeze (1 leaves it as it is).
QPainterPath capitals(const QString& text, qreal capHeight, bool bold = true, bool italic = false, qreal squeeze = 1.0);
// The width of the text per unit of capital height.
qreal widthPerCapHeight(const QString& text, bool bold = true, bool italic = false);

// Lettering: a soft drop shadow, a dark outline and the fill on top.
struct Lettering {
    QBrush fill;
    QColor outline = QColor(0, 0, 0);
    qreal outlineWidth = 2.0;
    QPointF shadowOffset = {1.5, 2.0};
    QColor shadow = QColor(0, 0, 0, 140);
};
void letter(QPainter& p, const QPainterPath& text, const Lettering& style);

QLinearGradient vertical(qreal top, qreal bottom, Stops stops);
QLinearGradient horizontal(qreal left, qreal right, Stops stops);
QColor mix(const QColor& a, const QColor& b, qreal t);

// A white sheen over the upper part of a shape, as on a glass button.
void gloss(QPainter& p, const QPainterPath& shape, qreal strength = 0.55);

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 5, qreal turnDegrees = 0);
// A four-pointed sparkle.
QPainterPath sparkle(QPointF centre, qreal radius);

// A fixed sequence of numbers in [0, 1) for scattering stars and bubbles: every picture comes
// out the same each time it is painted, and the game's own random draws stay untouched.
struct Scatter {
    quint32 state;
    explicit Scatter(quint32 seed) : state(seed * 2654435761u + 12345u) {}
    qreal next()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / qreal(1 << 24);
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * next(); }
};

// The hummingbird, drawn into a box of about 1.3 : 1 (width : height), beak to the right.
void hummingbird(QPainter& p, const QRectF& box, const QColor& body = QColor(20, 170, 110),
                 const QColor& throat = QColor(230, 30, 70), bool mirrored = false);

} // namespace Art
