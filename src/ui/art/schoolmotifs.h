#pragma once
// The motifs of the school subjects and topics that the game's own categories have none for.
// Each gets the whole card and the square box at its left that holds the motif.
#include <QRectF>

class QPainter;

namespace Art::Motifs {
void maths(QPainter& p, const QRectF& card, const QRectF& box);      // a set square and π
void german(QPainter& p, const QRectF& card, const QRectF& box);     // an open book, "ABC"
void english(QPainter& p, const QRectF& card, const QRectF& box);    // the Union flag
void french(QPainter& p, const QRectF& card, const QRectF& box);     // the Eiffel tower
void latin(QPainter& p, const QRectF& card, const QRectF& box);      // a Roman column
void painting(QPainter& p, const QRectF& card, const QRectF& box);   // a palette and a brush
void ethics(QPainter& p, const QRectF& card, const QRectF& box);     // a pair of scales
void animals(QPainter& p, const QRectF& card, const QRectF& box);    // a paw print
void nature(QPainter& p, const QRectF& card, const QRectF& box);     // a leaf
void technology(QPainter& p, const QRectF& card, const QRectF& box); // a cog wheel
void language(QPainter& p, const QRectF& card, const QRectF& box);   // two speech bubbles
} // namespace Art::Motifs
