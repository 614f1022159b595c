#pragma once
// Fills a history with games as players play them: a handful of names, each game played through
// the real core with fresh questions first, right answers more likely in the early rounds, now
// and then a joker, now and then the time running out.
#include <QString>

class GameHistory;

// Stores `games` games in `history`, each in its own transaction as a game's end does; the
// number actually stored.
int generateGames(GameHistory& history, int games, unsigned seed = 1);
