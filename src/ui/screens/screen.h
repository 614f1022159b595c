#pragma once
// Which screen the player sees, told from what is shown: a panel that is open covers what lies
// beneath it, so the highest one shown names the screen.
#include "elements.h"

enum class Screen {
    Intro, Farewell, Review, Statistics, Info, Rules, Highscore, NewGame, EndOfGame, Welcome, BetweenRounds, Question, None,
};

Screen shownScreen(const Elements& ui);
