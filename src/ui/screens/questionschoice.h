#pragma once
// The choice of questions on the new-game panel: Kolibrix's own (the first entry and the
// default) or any set in the folder that has no fault, and the chosen one while it is being
// checked, shown so. The folder is looked at afresh whenever the choice is shown, and again as
// each check of a set comes in; the choice is remembered in the history for the next game and
// the next start. No file is ever read here: a game with a set being checked starts once its
// check is in.
#include "elements.h"
#include "questionset.h"
#include "setfield.h"
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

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
    // The questions of the game that starts now: the chosen set as last checked, or none for
    // Kolibrix's own (also when the set has meanwhile gone or has a fault).
    std::unique_ptr<QuestionSource> sourceForGame(QuestionsAsked* asked);
    // Runs start at once when the chosen questions can be played as they stand. While the chosen
    // set is being checked, start runs once its check is in, if it plays and the new-game panel
    // still shows it; choosing again forgets it. A set gone or faulty meanwhile is told, and
    // nothing starts: the player chooses again.
    void whenReady(std::function<void()> start);
    // Whether a start waits for the chosen set's check.
    bool waiting() const { return !waitingFor_.isEmpty(); }

private:
    std::optional<QuestionSet> listed(const QString& name);
    void checkCameIn();
    void tellNotPlayable(const QString& name);

    Elements& ui_;
    SetChecks& checks_;
    GameHistory& history_;
    bool filled_ = false; // the box is filled when the panel first opens, not at start-up
    QString waitingFor_;
    std::function<void()> start_;
};
