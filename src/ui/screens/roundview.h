#pragma once
// The play screen from "OK" to "Noch mal": it hands the player's clicks to the game and shows
// what the game says changed, in the game's order. The game's timers run while the game's
// phase wants them; a known outcome plays its cue.
#include "answerboard.h"
#include "elements.h"
#include "game.h"
#include "chosenhighscores.h"
#include "estimateentry.h"
#include "timebar.h"
#include "services.h"
#include <QObject>

class RoundView : public QObject {
    Q_OBJECT
public:
    RoundView(Elements& ui, Game& game, AnswerBoard& board, TimeBar& bar, Services& services, const ChosenHighscores& highscores,
              EstimateEntry& estimates);
    // The end of a game stays alone on the screen this long before the menu comes back.
    static constexpr int EndScreenIntervalMs = 2500;

    void startGame();                  // "OK"
    void answerWith(Label* field);
    void estimateWith(double guess);   // a Schätzfrage's number, Enter in its box
    void useJoker(Image* joker);
    void playAgain();                  // "Noch mal"
    void endScreenTick();              // the end screen's timer: the menu comes back

    static const QString NextTryText;
    static const std::array<QString, 3> WinMessages; // by jokers left: 0, 1, 2

private:
    void connectGame();
    void runTimers(Game::Phase phase);
    void showStart();
    void showRoundSetUp();
    void showTick();
    void showQuestion();
    void showAnswer(Game::Answer answer);
    void playOutcome(Game::Outcome outcome);
    void showRoundWon();
    void showGameLost();
    void showGameWon();
    void showEndResult();
    void showCleared();
    void forgetCategoryPicture(int round);

    Elements& ui_;
    PlayScreen& play_;
    Game& game_;
    AnswerBoard& board_;
    TimeBar& bar_;
    Services& services_;
    const ChosenHighscores& highscores_;
    EstimateEntry& estimates_;
};
