#pragma once
// What a screen reader is told as the game goes on, in the words of the game: each new round
// with its question and answers, the verdict with the right answer, the time running out (when
// the time bar changes colour), the time-out, and the end of the game with the score and the
// place in the high-score table.
#include "elements.h"
#include "game.h"
#include "highscores.h"
#include <QObject>

class GameNotices : public QObject {
    Q_OBJECT
public:
    GameNotices(Elements& ui, const Game& game, const Highscores& highscores);

private:
    void questionShown();
    void ticked();
    void answerGiven(Game::Answer answer);
    void timedOut();
    void gameOver(bool won);
    QString rightAnswer() const;

    Elements& ui_;
    const Game& game_;
    const Highscores& highscores_;
};
