#pragma once
// The decoration of each category picture: a pattern over the card and a motif in its box.
// Each function gets the whole card and the square box at its left that holds the motif.
#include <QRectF>

class QPainter;

namespace Art::Motifs {
void film(QPainter& p, const QRectF& card, const QRectF& box);
void music(QPainter& p, const QRectF& card, const QRectF& box);
void history(QPainter& p, const QRectF& card, const QRectF& box);
void football(QPainter& p, const QRectF& card, const QRectF& box);
void biology(QPainter& p, const QRectF& card, const QRectF& box);
void fun(QPainter& p, const QRectF& card, const QRectF& box);
void computer(QPainter& p, const QRectF& card, const QRectF& box);
void driving(QPainter& p, const QRectF& card, const QRectF& box);
void geography(QPainter& p, const QRectF& card, const QRectF& box);
void religion(QPainter& p, const QRectF& card, const QRectF& box);
void human(QPainter& p, const QRectF& card, const QRectF& box);
void formulaOne(QPainter& p, const QRectF& card, const QRectF& box);
void usa(QPainter& p, const QRectF& card, const QRectF& box);
void internet(QPainter& p, const QRectF& card, const QRectF& box);
void physics(QPainter& p, const QRectF& card, const QRectF& box);
void astronomy(QPainter& p, const QRectF& card, const QRectF& box);
void chemistry(QPainter& p, const QRectF& card, const QRectF& box);
void politics(QPainter& p, const QRectF& card, const QRectF& box);
void sport(QPainter& p, const QRectF& card, const QRectF& box);
void mystery(QPainter& p, const QRectF& card, const QRectF& box);
} // namespace Art::Motifs
