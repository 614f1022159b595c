#pragma once
// The look back on the last game: the "Rückblick" button of the end screen opens the panel over
// the stage below the title band, as the other panels open, and its "zurück" closes it and
// leaves the screen beneath as it was. Choosing a round in its list shows that round's answers
// beneath the list. A class game's look back shows for each round how the class answered it,
// and its ranking beside the rounds.
#include "elements.h"
#include "classgame.h"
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
    // The look back on a class game from the statistics.
    void showClassGame(const ClassGame& game);
    bool isOpen() const;
    // The rounds shown, in the list's order.
    const std::vector<RoundRecord>& shownRounds() const { return rounds_; }

signals:
    // The panel shows a class game's rounds, or a single game's.
    void classGameShown(const ClassGame& game);
    void singleGameShown();

private:
    void showChosenRound(int index);
    void showRanking(const std::vector<ClassPlayerResult>& players);
    void showPanel();

    Elements& ui_;
    const Game& game_;
    std::vector<RoundRecord> rounds_; // the rounds the panel shows, as the game or history kept them
    std::vector<ClassRoundTally> tallies_; // a class game's rounds; empty for a single game
};
