#pragma once
// The look back on the last game: the "Rückblick" button of the end screen opens the panel over
// the stage below the title band, as the other panels open, and its "zurück" closes it and
// leaves the screen beneath as it was. Choosing a round in its list shows that round's answers
// beneath the list.
#include "elements.h"
#include "game.h"
#include <QObject>

class ReviewPanel : public QObject {
    Q_OBJECT
public:
    ReviewPanel(Elements& ui, const Game& game);

    void open();     // "Rückblick"
    void close(); // "zurück" on the look back
    // The look back on these rounds: the last game's, or a past game's from the statistics.
    void showRounds(const std::vector<RoundRecord>& rounds);
    bool isOpen() const;

private:
    void showChosenRound(int index);

    Elements& ui_;
    const Game& game_;
    std::vector<RoundRecord> rounds_; // the rounds the panel shows, as the game or history kept them
};
