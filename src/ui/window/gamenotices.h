#pragma once
// What a screen reader is told as the game goes on, in the words of the game: each new round
// with its question and answers, the verdict with the right answer, the time running out (when
// the time bar changes colour), the time-out, and the end of the game with the score and the
// place in the high-score table. A screen reader asks for a notice's words when it sees it
// appear, so what one event of the game brings is told as one notice: a wrong answer or the
// time-out together with the end of the game.
#include "elements.h"
#include "game.h"
#include "chosenhighscores.h"
#include <QObject>

class GameNotices : public QObject {
    Q_OBJECT
public:
    GameNotices(Elements& ui, const Game& game, const ChosenHighscores& highscores);

private:
    void questionShown();
    void ticked();
    void answerGiven(Game::Answer answer);
    void timedOut();
    void gameOver(bool won);
    void tell(const QString& words);
    QString rightAnswer() const;

    Elements& ui_;
    const Game& game_;
    const ChosenHighscores& highscores_;
    QString verdict_; // said with what follows it: the next round's set-up or the end
};
