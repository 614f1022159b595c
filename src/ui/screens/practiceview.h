#pragma once
// "Üben" in the window: the panel that chooses what to practise (over the statistics, or a bar
// of the category chart), and the practice itself on the game's board: the question, its
// category, the four answers in a layout, keys 1 to 4 and clicks as in a game; the verdict with
// "Richtig ist: ..." until "Weiter"; after the last, how many were right with "Noch mal" and
// "zurück". Each answer moves its question's box in the history; nothing else is written.
#include "answerboard.h"
#include "estimateentry.h"
#include "elements.h"
#include "practice.h"
#include "practicechoice.h"
#include "screen.h"
#include "services.h"
#include <QObject>
#include <functional>
#include <optional>

class GameHistory;

class PracticeView : public QObject {
    Q_OBJECT
public:
    // The questions of the playable sets, for what spans every question and for a set's choice.
    using SetQuestions = std::function<std::vector<std::pair<QString, std::vector<Question>>>()>;

    PracticeView(Elements& ui, AnswerBoard& board, GameHistory& history, Random& random, CuePlayer& cues,
                 SetQuestions sets, EstimateEntry& estimates);

    void openChoice();            // "Üben" on the statistics panel
    void closeChoice();           // "zurück" on the choice
    void startChosen();           // "OK", or Enter or a double click on a choice
    void startCategory(int round); // a bar of the category chart, 1 to 20
    void answerWith(Label* field);
    void estimateWith(double guess); // a Schätzfrage's number, Enter in its box
    void next();                  // "Weiter"
    void again();                 // "Noch mal"
    void end();                   // Esc, or "zurück" after the last question

    bool practising() const;      // from the first question until the practice ends
    bool lastRight() const { return lastRight_; }
    const Practice& practice() const { return practice_; }

signals:
    // The practice is over: the statistics come back.
    void ended();

private:
    void start(const PracticeChoice& choice);
    void showQuestion();
    void showSummary();
    void showVerdict(const Practice::Verdict& verdict, Game::Answer chosen);
    void keepBoard();
    void restoreBoard();

    Elements& ui_;
    AnswerBoard& board_;
    GameHistory& history_;
    Random& random_;
    CuePlayer& cues_;
    SetQuestions sets_;
    EstimateEntry& estimates_;
    Practice practice_;
    std::vector<PracticeChoice> choices_; // by the rows of the choice's list
    std::optional<PracticeChoice> current_;
    bool lastRight_ = false;
    Screen before_ = Screen::Welcome;
    QStringList keptTexts_; // the board's texts before the practice: the game's end shows them again
};
