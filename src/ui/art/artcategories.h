#pragma once
// The twenty category pictures: the category's name as artwork beside a small motif.
#include <QSize>

class QPainter;

namespace Art {
void paintCategory(QPainter& p, QSize size, int round); // round = 1..20;
// The card of a round whose category a player's set names: the game's look and a motif, no name;
// the name is a label of its own over the card's right part, so it stays plain text.
void paintNeutralCategory(QPainter& p, QSize size);
}
