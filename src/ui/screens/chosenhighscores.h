#pragma once
// The high-score table of the questions chosen on the new-game panel: Kolibrix's own table in
// the score file, or a set's table in the history. A game enters the table of the questions it
// was played with; a game with a set never enters the score file.
#include "elements.h"
#include <QString>
#include <cstdint>

class Highscores;
class GameHistory;

class ChosenHighscores {
public:
    ChosenHighscores(Highscores& own, GameHistory& history);

    // The set whose table is meant, empty for Kolibrix's own questions.
    void choose(const QString& set) { set_ = set; }
    const QString& chosen() const { return set_; }
    // The end of a game played with the chosen questions: Kolibrix's own enter the score file
    // here; a set's game enters its table as the history stores it.
    void record(const QString& name, std::int16_t points);
    // The place (1 to 5) the last game entered took, 0 when it stayed out.
    int enteredPlace() const;
    // Reads the table afresh (another copy of the game may have entered one) and shows it.
    void show(HighscoreScreen& panel);
    // Shows the table as it was last read, without reading it again.
    void showAsRead(HighscoreScreen& panel) const;

private:
    Highscores& own_;
    GameHistory& history_;
    QString set_;
};
