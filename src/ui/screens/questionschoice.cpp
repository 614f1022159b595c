#include "questionschoice.h"
#include "gamehistory.h"
#include "setchecks.h"
#include "screenstate.h"
#include "setquestions.h"
#include <QSignalBlocker>

namespace {
const QString ChoiceKey = QStringLiteral("fragen");
const QString ChoiceBeingChecked = QStringLiteral(" – wird geprüft …");
}

QuestionsChoice::QuestionsChoice(Elements& ui, SetChecks& checks, GameHistory& history)
    : ui_(ui), checks_(checks), history_(history)
{
    connect(ui_.newGame.questionsChoice, &QComboBox::activated, this, &QuestionsChoice::choose);
    // The start that waits is judged by the choice as the player left it, before the list changes.
    connect(&checks_, &SetChecks::changed, this, [this] {
        if (waiting())
            checkCameIn();
        if (filled_)
            refresh();
    });
}

// Each entry shows its set's name; the set chosen shows "– wird geprüft …" behind it while it is
// being checked (the others wait on "Eigene Fragen"). An entry's data is the set's name alone.
void QuestionsChoice::refresh()
{
    QComboBox* box = ui_.newGame.questionsChoice;
    const QString remembered = history_.setting(ChoiceKey);
    QStringList names{QString()};
    QStringList shown{OwnQuestions};
    for (const QuestionSet& set : checks_.sets()) {
        if (set.playable() || (set.checking && set.name == remembered)) {
            names << set.name;
            shown << set.name + (set.checking ? ChoiceBeingChecked : QString());
        }
    }
    QStringList before;
    for (int i = 0; i < box->count(); ++i)
        before << box->itemText(i);
    filled_ = true;
    if (shown == before)
        return; // an open list stays open and as it is
    const QSignalBlocker quiet(box);
    box->clear();
    for (qsizetype i = 0; i < names.size(); ++i)
        box->addItem(shown[i], names[i]);
    box->setCurrentIndex(std::max(0, remembered.isEmpty() ? 0 : box->findData(remembered)));
}

void QuestionsChoice::choose(int index)
{
    QComboBox* box = ui_.newGame.questionsChoice;
    if (index < 0 || index >= box->count())
        return;
    waitingFor_.clear(); // chosen again: a start that waited is forgotten
    start_ = nullptr;
    box->setCurrentIndex(index);
    history_.setSetting(ChoiceKey, index > 0 ? box->itemData(index).toString() : QString());
}

QString QuestionsChoice::chosenSet() const
{
    if (!filled_)
        return history_.setting(ChoiceKey); // as remembered; the folder is read when the panel opens
    const QComboBox* box = ui_.newGame.questionsChoice;
    return box->currentIndex() > 0 ? box->currentData().toString() : QString();
}

std::optional<QuestionSet> QuestionsChoice::listed(const QString& name)
{
    for (const QuestionSet& set : checks_.sets())
        if (set.name == name)
            return set;
    return std::nullopt;
}

std::unique_ptr<QuestionSource> QuestionsChoice::sourceForGame(QuestionsAsked* asked)
{
    const QString name = chosenSet();
    if (name.isEmpty())
        return nullptr;
    // As last checked: a set being checked or faulty gives none.
    std::optional<QuestionSet> set = listed(name);
    if (!set || !set->playable())
        return nullptr;
    return std::make_unique<SetQuestions>(std::move(*set), asked);
}

void QuestionsChoice::whenReady(std::function<void()> start)
{
    waitingFor_.clear();
    start_ = nullptr;
    const QString name = chosenSet();
    const std::optional<QuestionSet> set = name.isEmpty() ? std::nullopt : listed(name);
    if (name.isEmpty() || (set && set->playable())) {
        start();
    } else if (set && set->checking) {
        waitingFor_ = name;
        start_ = std::move(start);
        refresh(); // shows it as being checked, should the look have found it changed just now
        ui_.notice->announce(QStringLiteral("„%1“ wird geprüft … das Spiel beginnt, sobald die Prüfung fertig ist.").arg(name));
    } else {
        tellNotPlayable(name);
    }
}

// The waited-for set's check is in: it plays if the panel still shows it chosen.
void QuestionsChoice::checkCameIn()
{
    const std::optional<QuestionSet> set = listed(waitingFor_);
    if (set && set->checking && chosenSet() == waitingFor_)
        return; // not yet
    const QString name = std::exchange(waitingFor_, QString());
    const std::function<void()> start = std::exchange(start_, nullptr);
    if (ui_.screens->current() != Screen::NewGame || chosenSet() != name)
        return;
    if (set && set->playable())
        start();
    else
        tellNotPlayable(name);
}

void QuestionsChoice::tellNotPlayable(const QString& name)
{
    refresh();
    ui_.notice->announce(QStringLiteral("„%1“ ist nicht spielbar: wähle andere Fragen.").arg(name));
}
