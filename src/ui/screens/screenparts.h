#pragma once
// The parts of the window that the screens show, each one or more elements: a screen's row of the
// table names its parts, and the game's state chooses among a part's elements.
#include "elements.h"
#include "screenfacts.h"
#include <QList>

namespace ScreenParts {

enum class Part {
    Title,            // the title band drawn at start-up
    CategoryPanel,    // the panel of the welcome text and of each round's category
    F8Hint,
    Menu,             // "Highscore", "Start", "INFO", "Regeln", "Ende"
    EndMenu,          // "Ende", "Regeln", "Highscore", "INFO", "Noch mal", "Rückblick"
    ReviewButton,
    RoundPicture,     // the category picture of the round
    NeutralCategory,  // in its place, the neutral card with a set's category
    RoundPhoto,       // in its place, larger, the question's own picture
    QuestionPhoto,    // the question's own picture under its text
    MaxPoints,        // "Maximale Punktzahl:" and the points
    RoundNumber,      // "Runde" and the number
    CategoryName,     // "Kategorie:" and the name
    PointsToWin,      // "zu gewinnende Punkte:" and the points
    QuestionText,
    TimeBar,          // the banner and its coloured back
    AnswersLeft,      // the answers no joker has taken away
    AnswerFrames,     // the frames round the four places, with their keys
    EstimateBox,      // a Schätzfrage's box for the number, its unit and the line under it
    JokerNote,        // why the jokers are blocked on a Wahr/Falsch or a Schätzfrage
    ClassGuesses,     // a class Schätzfrage's guesses on a number line
    VerdictMarks,     // the ticks and crosses given
    JokersLeft,
    PlayerAndScore,   // the name, "Punkte:" and the score
    EndResult,        // the end screen's points and place in the high-score table
    RightVerdict,     // "Richtig"
    WrongVerdict,     // "Falsch"
    Rosette,
    Balloons,
    NewGamePanel,
    HighscorePanel,
    HighscoreButton,
    RulesPanel,
    InfoPanel,
    ReviewPanel,
    StatisticsPanel,
    HistoryNotice,    // the line that tells the history cannot be kept
    ClearQuestion,    // "Verlauf löschen" asking "Ja" or "Nein"
    HistoryButtons,   // "Verlauf löschen" and "Üben", under the question while it asks
    SetsPanel,        // "Eigene Fragen"
    PracticeChoice,   // what to practise
    PracticeProgress, // "Üben: Frage 3 von 10"
    PracticeQuit,     // "Beenden"
    PracticeVerdict,  // "Richtig ist: ..." and "Weiter"
    PracticeSummary,  // the end's line, "Noch mal" and "zurück"
    SetQuestion,      // "Entfernen" or replacing a set asking "Ja" or "Nein"
    SetEditor,        // the editor of a set
    SetEditorQuestion, // the editor asking "Ja" or "Nein"
    ClassButton,      // "Klassenquiz" on the new-game panel
    ClassLobby,       // the lobby's panel
    ClassAnswered,    // "7 von 23 haben geantwortet."
    ClassCountdown,   // the round's seconds left, large
    ClassPoints,      // the points a right answer wins now, under "Punkte:"
    ClassAnswerFrames, // the answers' frames, without the single game's keys beside them
    ClassBonus,       // the joker bonus's step
    ClassCelebration, // the balloons beside the podium
    ClassPodium,      // the first three on their steps
    ClassRanking,     // the whole ranking, after them
    ClassPaused,      // "Pause"
    ClassCounts,      // how many chose each answer
    ClassVerdict,     // the question, small, the five best and "Weiter"
    ClassQuit,        // "Klassenquiz beenden?" asking "Ja" or "Nein"
    ClassEnd,         // the end's panel
    ClassReturning,   // "Anna kommt zurück?" asking "Ja" or "Nein"
    ClassRemove,      // "Mitspieler entfernen": the names, "Entfernen", "Aussperren", "zurück"
    ClassTeams,       // the teams' ranking on the verdict
    ClassEndTeams,    // the teams' ranking beside the whole ranking, after their podium
    ClassResume,      // "Klassenquiz fortsetzen?" asking "Ja" or "Nein"
    IntroPanel,
    FarewellPanel,
};

// The elements of a part.
QList<QWidget*> partElements(const Elements& ui, Part part);
// Of a part with one element for each title, round, answer, joker or place: whether the game's
// state shows the element at that index.
bool chosen(Part part, qsizetype index, const ScreenFacts& f);

} // namespace ScreenParts
