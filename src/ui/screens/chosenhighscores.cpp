/*
 * Sends each request to one of two tables by the chosen set's name: empty means the score file's
 * own table, any other name that set's table in the history. show reads the own table afresh, then
 * leaves the captions to showAsRead.
 */
#include "chosenhighscores.h"
#include "gamehistory.h"
#include "highscorepanel.h"
#include "highscores.h"
#include "questionschoice.h"

ChosenHighscores::ChosenHighscores(Highscores& own, GameHistory& history) : own_(own), history_(history) {}

// A set's game enters its table as the history stores it, in the same transaction.
void ChosenHighscores::record(const QString& name, std::int16_t points)
{
    if (set_.isEmpty())
        own_.record(name, points);
}

int ChosenHighscores::enteredPlace() const
{
    return set_.isEmpty() ? own_.enteredPlace() : history_.enteredPlace();
}

void ChosenHighscores::show(HighscoreScreen& panel)
{
    if (set_.isEmpty())
        own_.load();
    showAsRead(panel);
}

void ChosenHighscores::showAsRead(HighscoreScreen& panel) const
{
    if (set_.isEmpty()) {
        showHighscores(panel, own_);
        panel.questions->setCaption(QuestionsChoice::OwnQuestions);
        return;
    }
    const SetHighscoreTable::Entries places = history_.highscores(set_);
    // A set's places are asked of the history at each call. The panel needs a points and a name
    // label for each of them.
    for (std::size_t i = 0; i < places.size(); ++i) {
        panel.points[i]->setCaption(places[i].points);
        panel.names[i]->setCaption(places[i].name);
    }
    panel.questions->setCaption(QStringLiteral("Fragenset: %1").arg(set_));
}
