#pragma once
// Sets what a test cannot reach by playing in reasonable time: a score of any tenth.
#include "game.h"

struct GameProbe {
    static void setScore(Game& game, int tenths) { game.score_ = tenths; }
};
