#include "questionschoice.h"
#include "gamehistory.h"
#include "setfolder.h"
#include "setquestions.h"
#include <QSignalBlocker>

namespace {
const QString ChoiceKey = QStringLiteral("fragen");
}

QuestionsChoice::QuestionsChoice(Elements& ui, SetFolder& folder, FitTest fits, GameHistory& history)
    : ui_(ui), folder_(folder), fits_(std::move(fits)), history_(history)
{
    connect(ui_.newGame.questionsChoice, &QComboBox::activated, this, &QuestionsChoice::choose);
}

void QuestionsChoice::refresh()
{
    QComboBox* box = ui_.newGame.questionsChoice;
    const QString remembered = history_.setting(ChoiceKey);
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(OwnQuestions);
    for (const QuestionSet& set : folder_.sets(fits_))
        if (set.playable())
            box->addItem(set.name);
    box->setCurrentIndex(std::max(0, remembered.isEmpty() ? 0 : box->findText(remembered, Qt::MatchExactly)));
    filled_ = true;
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
    std::optional<QuestionSet> set = folder_.set(name, fits_);
    if (!set || !set->playable())
        return nullptr;
    return std::make_unique<SetQuestions>(std::move(*set), asked);
}
