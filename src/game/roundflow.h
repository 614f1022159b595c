#pragma once
// A game from "OK" to the end screen and "Noch mal": the start, the transition between rounds,
// the judging of an answer, the three ways a question ends, and the end screen.
#include "answerboard.h"
#include "gamestate.h"
#include "questionclock.h"
#include "../ui/elements.h"
#include "../ui/random.h"
#include "../ui/system/services.h"

class Highscores;

class RoundFlow {
public:
    RoundFlow(Elements& ui, GameState& state, Services& services, Random& random, AnswerBoard& board,
              QuestionClock& clock, Highscores& highscores);

    void StartGame();
    void AnswerClicked(Label* field);
    void JokerClicked(Image* joker);
    void RightAnswer();
    void GameLost();
    void GameWon();
    void TransitionTick();
    void EndScreenTick();
    void PlayAgain();

    // True from transition step 3 until the question ends: only then is an answer taken.
    bool questionOpen() const { return questionOpen_; }

    static const QString NextTryText;
    static const std::array<QString, 3> WinMessages; // by jokers left: 0, 1, 2

private:
    void closeQuestion();
    void playCue(const QString& cue);
    void finishGame();
    void setUpRound();
    void showQuestion();
    void showCategoryPicture(int round);
    void setTimeBarVisible(bool visible);

    Elements& ui_;
    GameState& state_;
    Services& services_;
    Random& random_;
    AnswerBoard& board_;
    QuestionClock& clock_;
    Highscores& highscores_;
    bool questionOpen_ = false;
};
