#pragma once
// The mark of the keyboard's focus in the game's look: a yellow frame with a dark edge inside it,
// which shows on the black stage, on the grey and the lit answers and on the coloured buttons
// alike. Its lines grow with the stage's scale, in whole pixels, so it stays sharp.
#include <QColor>
#include <QRect>

class QPainter;

void paintFocusMark(QPainter& painter, const QRect& box);
// How far the mark reaches into its box, its yellow and its dark edge: a text that takes the
// focus keeps this far off its box's sides, so the mark never covers a letter.
int focusMarkWidth();
// The answer that has the focus: its frame in the mark's yellow.
QColor focusFrameColour();
