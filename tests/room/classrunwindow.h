#pragma once
// The class game's Rückblick as the real window shows it: the game stored in the window's own
// history as the window stores it at the end, then Statistik, the game's line, Enter, and each
// round's row and details read as they are shown. Plain texts, for the whole room's test to
// hold against its plan.
#include "classgame.h"
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct ShownClassRound {
    QString question, right, chosen, joker; // the row's columns
    bool tick = false;                      // the row's mark: a tick, else a cross
    QString caption, note;                  // the details beneath the list, the round chosen
    std::array<QString, 4> answersByPlace;  // "Paris · 12" where the board showed each answer
};

struct ShownRueckblick {
    QString listed;        // the game's line on Statistik: "Klassenquiz · 23 Mitspieler"
    int rowsShown = 0;
    std::vector<ShownClassRound> rounds;
    QStringList ranking;   // the ranking beside the rounds, the best first
};

// Fails the test (and leaves `shown` part empty) when the window does not get there.
void showInWindow(const ClassGame& game, ShownRueckblick& shown);
