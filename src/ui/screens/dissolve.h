#pragma once
// Ausblenden: the block dissolve of a picture element. It paints the element over with its back
// colour, cell by cell in one of six styles, letting pending events run as it goes, and returns
// when the dissolve is complete.
#include "picturebox.h"
#include "random.h"
#include <cstdint>

// Stil 0: rows top down; 1: rows bottom up; 2: columns left to right; 3: columns right to left;
// 4: random cells; 5: a growing box from the centre; any other value paints nothing. Blocks is
// the number of cells per row and per column, 5..100. Style 4 draws from random.
void Ausblenden(PictureBox& Pic, std::int16_t Stil, std::int16_t Blocks, Random& random);
