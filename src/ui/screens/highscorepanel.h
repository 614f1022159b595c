#pragma once
// The high-score panel shows the five best games as the table holds them.
#include "elements.h"
#include "highscores.h"

void showHighscores(HighscoreScreen& panel, const Highscores& highscores);
