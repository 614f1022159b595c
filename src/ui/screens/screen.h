#pragma once
// The screens of the game. The play screen has one for each step a question goes through, and
// the end of a game one for the moment it is lost or won and one for the menu that follows.
// Panels open over the screen they are opened from, which stays beneath them as it was.
enum class Screen {
    Intro,           // the maker's pictures over the welcome screen
    Welcome,         // the menu and a welcome text, "Dein Nächster Versuch..." after a game
    NewGame,         // the short rules, the name box and "OK"
    BetweenRounds,   // the round's category panel over the play screen
    Question,        // the question open, its clock running
    Answered,        // "Richtig": the score is in, the next round not yet set up
    GameLost,        // "Falsch" or the time ran out: the right answer shown
    GameWon,         // the rosette and the winner's message
    EndOfGame,       // the menu back with "Noch mal" and "Rückblick"
    Practice,        // "Üben": a question on the board, no points, no jokers, no clock
    PracticeAnswered, // its verdict and "Richtig ist: ..." until "Weiter"
    PracticeDone,    // how many were right, "Noch mal" and "zurück"
    ClassLobby,      // Klassenquiz: the address, its QR code, the room's code and the players
    ClassQuestion,   // a class round on the game's board, "7 von 23 haben geantwortet"
    ClassVerdict,    // the right answer, how many chose each, the five best, "Weiter"
    ClassBonus,      // the joker bonus before the podium: who won it, how it moved the first three
    ClassEnd,        // the podium, its celebration, then the whole ranking, "Ergebnisse speichern…"
    Highscore,       // panel
    Rules,           // panel
    Info,            // panel
    Review,          // panel: the Rückblick
    Statistics,      // panel
    ClearingHistory, // panel: "Verlauf löschen" asks, over the statistics
    Sets,            // panel: "Eigene Fragen", over the new-game panel
    SetQuestion,     // panel: "Entfernen" or replacing a set asks, over "Eigene Fragen"
    SetEditor,       // panel: a set's questions as a table to write and mend, over "Eigene Fragen"
    SetEditorQuestion, // panel: the editor asks before changes or sheets are lost or a file overwritten
    PracticeChoice,  // panel: what to practise, over the statistics
    ClassQuit,       // panel: "Klassenquiz beenden?", over a class round or its verdict
    ClassRemove,     // panel: whom "Entfernen" removes, and whether the name stays out, over the lobby or the verdict
    ClassResume,     // panel: "Klassenquiz fortsetzen?", over the welcome screen after the game ended without closing its room
    Farewell,        // panel: "Ende"
};

// Whether the screen opens over another one.
constexpr bool opensOver(Screen screen) { return screen >= Screen::Highscore || screen == Screen::Intro; }

// The play screen's steps from the answer to the menu's return keep the question's board in
// place: its keys and its reading are the question's.
constexpr Screen boardScreen(Screen screen)
{
    return screen == Screen::Answered || screen == Screen::GameLost || screen == Screen::GameWon ? Screen::Question
                                                                                                   : screen;
}
