#pragma once
// The Klassenquiz in the window: the lobby (the address, its QR code, the room's code, the players
// as they join, "Entfernen", "Los geht's"), each round on the game's board with its clock and
// its large countdown and "7 von 23 haben geantwortet.", the verdict with the right answer, how
// many chose each answer and the five best, "Klassenquiz beenden?" on Esc, the joker bonus as a
// step of its own, and the end: the podium (the teams' while the room has teams) with its celebration, then the whole ranking and
// "Ergebnisse speichern…". The room below does the rules; this shows them. The board is borrowed from the
// single game, which is not running meanwhile, and given back as it was. Nothing of a class game
// goes into the high scores, the practice boxes or the score file.
#include "answerboard.h"
#include "classroom.h"
#include "classteamsview.h"
#include "podium.h"
#include "elements.h"
#include "screen.h"
#include "services.h"
#include "timebar.h"
#include <QObject>
#include <functional>
#include <memory>

#include "questionsource.h"

// Where the teacher saves the results: the desktop's file dialog, or a test's answer.
struct ClassFileDialogs {
    std::function<QString()> resultsPlace; // empty: cancelled
    // The file dialog, offering the file `suggestedName` in the documents folder.
    static ClassFileDialogs desktop(QWidget* parent, std::function<QString()> suggestedName);
};

class ClassView : public QObject {
    Q_OBJECT
public:
    ClassView(Elements& ui, ClassRoom& room, AnswerBoard& board, TimeBar& bar, CuePlayer& cues, ClassFileDialogs dialogs);

    // "Klassenquiz" on the new-game panel: the room opens with the questions of `source`; the
    // lobby's choices draw its rounds from them at "Los geht's".
    void open(std::unique_ptr<QuestionSource> source);
    // classreopen.cpp: "Ja" to "Klassenquiz fortsetzen?": the room kept from before opens again on
    // `port`, in its lobby or on its last verdict, its phones coming back by themselves. False
    // when it could not open (the port is taken).
    bool reopen(const RoomRecord& record, int port);
    void leave();        // "zurück" in the lobby or at the end: the room closes, the menu comes back
    // classseats.cpp: whom "Entfernen" removes, and a pupil's device let back into its seat
    void askWhomToRemove(); // "Entfernen" in the lobby or on the verdict
    void removeChosen(ClassRoom::Removal how); // "Entfernen" or "Aussperren" on its panel
    void closeRemoval();    // "zurück" on it
    void letBackIn();       // "Ja" (J) to "Anna kommt zurück?"
    void keepOut();         // "Nein" (N)
    void start();        // "Los geht's", with the lobby's choices
    // classlesson.cpp: the lesson's choices in the lobby
    void giveMoreTime(); // "Mehr Zeit" (M): the chosen player's time 1,5 times, twice, the class's again
    void endRoundNow();  // "Ohne Uhr": Enter ends the open round
    void clockTick();    // the window's 100 ms clock
    void togglePause();  // P
    void next();         // "Weiter"
    void askToQuit();    // Esc during the rounds
    void quit();         // "Ja"
    void keepPlaying();  // "Nein"
    void saveResults();  // "Ergebnisse speichern…"
    void showPodium();   // "Weiter" after the joker bonus
    void endCelebration(); // the celebration's time is over: the whole ranking
    void setFileDialogs(ClassFileDialogs dialogs) { dialogs_ = std::move(dialogs); }
    ClassTeamsView& teams() { return *teams_; }

    // From the lobby to the end, while the room is open.
    bool inClass() const;
    // A round or its verdict is on the screen (Esc asks whether to end).
    bool playing() const;
    bool paused() const { return room_.isPaused(); }
    // The round runs on a clock, so its countdown shows ("Ohne Uhr" has none).
    bool showsClock() const { return room_.clockRuns(); }
    // The podium stands alone with its cue, before the whole ranking.
    bool celebrating() const { return celebrating_; }

private:
    std::vector<PodiumEntry> podiumEntries() const;
    // classview.cpp: the lobby, the end and leaving
    void showPlayers();
    void closeRoom();
    // classlesson.cpp
    void showLessonChoices();
    void showKeptChoices();
    void showOrder();
    LessonChoice lessonChoice() const;
    ClassRules::Scoring scoringChoice() const;
    // classend.cpp: the joker bonus, the podium and the whole ranking
    void showEnd(const std::vector<RankEntry>& ranking);
    void showBonus();
    void keepBoard();
    void restoreBoard();
    // classrounds.cpp: a round and its verdict on the board
    void showRound(int round, const ClassQuestion& question);
    void showTick(int tenths);
    void showCountdown(int tenthsLeft);
    void showAnswered(int answered, int of);
    void showPaused(bool paused);
    void showVerdict(const RoundVerdict& verdict);
    void showCounts(const RoundVerdict& verdict);
    void showTopFive(const RoundVerdict& verdict);
    void playCue(const QString& cue);
    // classseats.cpp
    void showReturning();
    void listForRemoval();

    Elements& ui_;
    ClassRoom& room_;
    AnswerBoard& board_;
    TimeBar& bar_;
    CuePlayer& cues_;
    ClassFileDialogs dialogs_;
    int shownCount_ = -1;     // the number of players last told
    bool pausedToAsk_ = false; // Esc held the clock while it asks
    QStringList keptTexts_;   // the board's texts before the class game
    QList<QColor> keptColours_; // the category's and the points' colours before it
    std::vector<RankEntry> finalRanking_; // the end's ranking, bonus included
    bool celebrating_ = false;
    std::unique_ptr<QuestionSource> source_; // the questions the lobby's choices draw from
    LessonChoice drawn_;                     // the choice the room's rounds were drawn for
    std::unique_ptr<ClassTeamsView> teams_;
};
