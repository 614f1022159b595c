#include "kolibrix.h"
#include "bankquestions.h"
#include "classgamerecord.h"
#include "classroom.h"
#include "classview.h"
#include "gamehistory.h"
#include "questionschoice.h"
#include "questionsource.h"
#include "stagescaling.h"

// The Klassenquiz: from the new-game panel, by its button or F3, with the questions chosen there.
void Kolibrix::wireClass()
{
    ClassView* view = classView_.get();
    onClick(ui.klass.startButton, [this] { openClassQuiz(); });
    onClick(ui.klass.backButton, [view] { view->leave(); });
    onClick(ui.klass.removeButton, [view] { view->askWhomToRemove(); });
    onClick(ui.klass.verdictRemoveButton, [view] { view->askWhomToRemove(); });
    onClick(ui.klass.removeOnlyButton, [view] { view->removeChosen(ClassRoom::Removal::Remove); });
    onClick(ui.klass.banButton, [view] { view->removeChosen(ClassRoom::Removal::KeepOut); });
    onClick(ui.klass.removalBackButton, [view] { view->closeRemoval(); });
    onClick(ui.klass.letInButton, [view] { view->letBackIn(); });
    onClick(ui.klass.keepOutButton, [view] { view->keepOut(); });
    onClick(ui.klass.goButton, [view] { view->start(); });
    onClick(ui.klass.lesson.extraTimeButton, [view] { view->giveMoreTime(); });
    onClick(ui.klass.lesson.endRoundButton, [view] { view->endRoundNow(); });
    onClick(ui.klass.nextButton, [view] { view->next(); });
    onClick(ui.klass.confirmButton, [view] { view->quit(); });
    onClick(ui.klass.cancelButton, [view] { view->keepPlaying(); });
    onClick(ui.klass.saveButton, [view] { view->saveResults(); });
    onClick(ui.klass.bonusNextButton, [view] { view->showPodium(); });
    onClick(ui.klass.endButton, [view] { view->leave(); });
    onClick(ui.teams.moveButton, [view] { view->teams().moveChosen(); });
    // The whole ranking makes room for the teams' beside it.
    connect(classRoom_.get(), &ClassRoom::gameEnded, this, [this] {
        StageScaling::replace(ui.klass.ranking, classRoom_->teams().empty() ? QRectF(5280, 660, 3975, 3660)
                                                                            : QRectF(120, 660, 4440, 3660));
    });
    connect(ui.klass.picturesOnPhones, &QCheckBox::toggled, classRoom_.get(), &ClassRoom::setPicturesOnPhones);
    // Kept at its end: after its last round, or after the rounds played when the bell ended it.
    connect(classRoom_.get(), &ClassRoom::gameEnded, this, [this] {
        history_->storeClassGame(ClassGameRecord::of(*classRoom_, QDateTime::currentDateTimeUtc()));
    });
    keepClassRoom();
}

// The questions a single game would play now: the chosen set as last checked (once its check is
// in, when it is being checked), or Kolibrix's own, fresh ones first.
void Kolibrix::openClassQuiz()
{
    if (!game_->running())
        questionsChoice_->whenReady([this] { openClassQuizNow(); });
}

void Kolibrix::openClassQuizNow()
{
    if (game_->running())
        return;
    std::unique_ptr<QuestionSource> source = questionsChoice_->sourceForGame(history_.get());
    if (!source)
        source = std::make_unique<BankQuestions>(history_.get());
    classView_->open(std::move(source));
}
