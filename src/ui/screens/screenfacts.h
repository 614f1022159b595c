#pragma once
// What the game's state adds to a screen: which title band, the round's category picture, the
// answers and jokers still there, the ticks and crosses given, how the last game ended.
#include <array>

struct ScreenFacts {
    int title = -1;                      // 0 to 7, drawn at start-up; none before
    int round = 1;                       // 1 to 20
    bool ownCategory = true;             // the round's category is the game's own: its picture shows
    bool questionPicture = false;        // the question on the board has a picture of its own
    bool gameKept = false;               // a game has been played: its Rückblick can be opened
    bool won = false;                    // the last game was won
    bool timedOut = false;               // the last question's time ran out
    std::array<bool, 4> answerLeft{true, true, true, true}; // A to D: not taken away by a joker
    std::array<bool, 2> jokerLeft{true, true};              // left, right
    std::array<bool, 4> placeUsed{true, true, true, true};  // by place: its frame (Wahr/Falsch uses the top two)
    bool placeKeys = true;               // the keys "1" to "4" beside the places used
    bool jokersBlocked = false;          // the round's kind takes no joker: the board says why
    bool estimating = false;
    bool classGuesses = false;           // a class Schätzfrage's verdict: its number line instead of counts             // a Schätzfrage is open: its number's box instead of the answers
    std::array<bool, 4> verdictMark{};   // by place: a tick or cross beside the answer
    bool historyProblem = false;         // the statistics tell that the history cannot be kept
    bool practiceRight = false;          // the practice's last answer was right
    bool classPaused = false;            // P holds the class round's clock
    bool classReturning = false;         // a pupil on another device asks for their seat
    bool classClock = true;              // the class round runs on a clock: its countdown shows
    bool classCelebrating = false;       // the podium alone, before the whole ranking
    bool classTeams = false;             // the class plays in teams
};
