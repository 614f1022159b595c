#pragma once
// The choice of questions on the new-game panel: Kolibrix's own (the first entry and the
// default) or any set in the folder that has no fault. The folder is looked at afresh whenever the
// choice is shown, and again as each check of a set comes in; the choice is remembered in the
// history for the next game and the next start.
#include "elements.h"
#include "setfield.h"
#include <QObject>
#include <memory>

class GameHistory;
class QuestionsAsked;
class QuestionSource;
class SetChecks;

class QuestionsChoice : public QObject {
    Q_OBJECT
public:
    static inline const QString OwnQuestions = QStringLiteral("Kolibrix-Fragen");

    QuestionsChoice(Elements& ui, SetChecks& checks, GameHistory& history);

    // Reads the folder again; the set chosen before stays chosen while it is playable.
    void refresh();
    void choose(int index); // 0: Kolibrix's own questions
    // The set chosen, empty for Kolibrix's own questions.
    QString chosenSet() const;
    // The questions of the game that starts now: the chosen set, read and checked afresh, or
    // none for Kolibrix's own (also when the set has meanwhile gone or has a fault).
    std::unique_ptr<QuestionSource> sourceForGame(QuestionsAsked* asked);

private:
    Elements& ui_;
    SetChecks& checks_;
    GameHistory& history_;
    bool filled_ = false; // the box is filled when the panel first opens, not at start-up
};
