#include "questionschoice.h"
#include "gamehistory.h"
#include "setchecks.h"
#include "setquestions.h"
#include <QSignalBlocker>

namespace {
const QString ChoiceKey = QStringLiteral("fragen");
}

QuestionsChoice::QuestionsChoice(Elements& ui, SetChecks& checks, GameHistory& history)
    : ui_(ui), checks_(checks), history_(history)
{
    connect(ui_.newGame.questionsChoice, &QComboBox::activated, this, &QuestionsChoice::choose);
    connect(&checks_, &SetChecks::changed, this, [this] {
        if (filled_)
            refresh();
    });
}

void QuestionsChoice::refresh()
{
    QComboBox* box = ui_.newGame.questionsChoice;
    QStringList names{OwnQuestions};
    for (const QuestionSet& set : checks_.sets())
        if (set.playable())
            names << set.name;
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    filled_ = true;
    if (names == shown)
        return; // an open list stays open and as it is
    const QString remembered = history_.setting(ChoiceKey);
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(names);
    box->setCurrentIndex(std::max(0, remembered.isEmpty() ? 0 : box->findText(remembered, Qt::MatchExactly)));
}

void QuestionsChoice::choose(int index)
{
    QComboBox* box = ui_.newGame.questionsChoice;
    if (index < 0 || index >= box->count())
        return;
    box->setCurrentIndex(index);
    history_.setSetting(ChoiceKey, index > 0 ? box->itemText(index) : QString());
}

QString QuestionsChoice::chosenSet() const
{
    if (!filled_)
        return history_.setting(ChoiceKey); // as remembered; the folder is read when the panel opens
    const QComboBox* box = ui_.newGame.questionsChoice;
    return box->currentIndex() > 0 ? box->currentText() : QString();
}

std::unique_ptr<QuestionSource> QuestionsChoice::sourceForGame(QuestionsAsked* asked)
{
    const QString name = chosenSet();
    if (name.isEmpty())
        return nullptr;
    // As last checked while the file stays as it was; checked here once more only if it changed
    // and its check has not come in yet.
    std::optional<QuestionSet> set = checks_.folder().set(name, checks_.fits());
    if (!set || !set->playable())
        return nullptr;
    return std::make_unique<SetQuestions>(std::move(*set), asked);
}
