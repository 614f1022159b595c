#pragma once
// The lobby's choices of the teacher's lesson, before "Los geht's": how many rounds and in
// which order (a set) or how many of Kolibrix's rounds, how points are won, and more time for
// a chosen player.
#include "image.h"
#include "label.h"
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

struct LessonParts {
    // The prompts name their boxes to a screen reader ("Runden, combo box, 20"): on the desktop's
    // accessibility bus a box's name is its value, and its label the QLabel whose buddy it is.
    QLabel* roundsPrompt = nullptr;  // "Runden:"
    QSpinBox* setRounds = nullptr;   // a set: the first n of its questions, 1 to all ("von 37")
    QComboBox* bankRounds = nullptr; // Kolibrix's own: 5, 10 or 20
    QComboBox* order = nullptr;      // a set: "der Reihe nach", "gemischt", "mit Kolibrix-Fragen auffüllen"
    QLabel* scoringPrompt = nullptr; // "Punkte:"
    QComboBox* scoring = nullptr;    // "Schnell und richtig", "Richtig zählt", "Ohne Uhr"
    // A room taken up again after a crash plays what it had: its choices shown, not offered.
    Label* keptRounds = nullptr;     // "12" in place of the boxes of "Runden:"
    Label* keptScoring = nullptr;    // "Richtig zählt" in place of the box of "Punkte:"
    Image* extraTimeButton = nullptr; // "Mehr Zeit" (M): 1,5 times, twice, or the class's time again
    Image* endRoundButton = nullptr; // "Weiter" (Enter) on the board: "Ohne Uhr" ends the round
};
