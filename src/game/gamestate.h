#pragma once
// The state of the one game that can run at a time. Points and score are whole tenths of a point.
#include <QString>
#include <cstdint>

struct GameState {
    int Round = 1;            // 1 to 20
    int QuestionNumber = 0;   // 0 (none) or 1 to 400
    int AnswerLock = 0;       // 1 while the pointer must not change the answer colours
    int TransitionStep = 0;   // 0 to 3, between a right answer (or OK) and the next question
    int ClockTenths = 0;      // 0 to 300, tenths of a second since the question was shown
    int JokersLeft = 2;       // 0 to 2
    int PointsToWin = 0;      // tenths of a point
    int Score = 0;            // tenths of a point
    QString Player;           // the name typed for this game
    QString PlayerName;       // the finished game's name and score, for the high-score table
    std::int16_t PlayerScore = 0;
    int FullScreen = 0;       // 0 window, 1 full screen
    bool GameRunning = false; // from OK until the game is lost or won
};
