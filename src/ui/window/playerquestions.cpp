#include "kolibrix.h"
#include "chosenhighscores.h"
#include "navigation.h"
#include "practiceview.h"
#include "questionschoice.h"
#include "questionsource.h"
#include "screenstate.h"
#include "setchecks.h"
#include "setfolder.h"
#include "setquestions.h"
#include "setspanel.h"
#include "setwatcher.h"
#include "statisticspanel.h"
#include "roundview.h"
#include "gamehistory.h"
#include "classview.h"
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

// What the players bring and learn: their own sets of questions, chosen on the new-game panel and
// kept on "Eigene Fragen", and "Üben" from the statistics.
// The players' own questions: the choice on the new-game panel and the panel "Eigene Fragen".
void Kolibrix::wireSets()
{
    QuestionsChoice* choice = questionsChoice_.get();
    onClick(ui.welcome.startButton, [choice] { choice->refresh(); }); // after the panel opens
    SetsPanel* sets = setsPanel_.get();
    onClick(ui.newGame.setsButton, [sets] { sets->open(); });
    onClick(ui.sets.backButton, [sets] { sets->close(); });
    onClick(ui.sets.importButton, [sets] { sets->importFile(); });
    onClick(ui.sets.templateButton, [sets] { sets->saveTemplate(); });
    onClick(ui.sets.openInSheetButton, [sets] { sets->openChosenInSheet(); });
    onClick(ui.sets.rereadButton, [sets] { sets->reread(); });
    onClick(ui.sets.removeButton, [sets] { sets->askToRemove(); });
    onClick(ui.sets.confirmButton, [sets] { sets->confirm(); });
    onClick(ui.sets.cancelButton, [sets] { sets->cancel(); });
    connect(sets, &SetsPanel::setsChanged, choice, &QuestionsChoice::refresh);
    // The sets are checked once while the player reads the welcome screen after the intro, so the
    // new-game panel opens at once; later looks check only the files that changed.
    connect(ui.screens, &ScreenState::changed, this, [this, choice](Screen screen) {
        if (screen != Screen::Welcome || setsLookedAt_)
            return;
        setsLookedAt_ = true;
        QTimer::singleShot(0, choice, &QuestionsChoice::refresh);
        // From then on a set saved in a spreadsheet shows as it is now, without "Neu einlesen".
        connect(new SetWatcher(setFolder_->path(), 300, this), &SetWatcher::changed, setsPanel_.get(), &SetsPanel::folderChanged);
    });
}

// "Üben": from the statistics, by its button or a bar of the category chart; at its end the
// statistics come back as they were left.
void Kolibrix::wirePractice()
{
    PracticeView* practice = practice_.get();
    onClick(ui.practice.startButton, [practice] { practice->openChoice(); });
    onClick(ui.practice.goButton, [practice] { practice->startChosen(); });
    onClick(ui.practice.backButton, [practice] { practice->closeChoice(); });
    onClick(ui.practice.nextButton, [practice] { practice->next(); });
    onClick(ui.practice.againButton, [practice] { practice->again(); });
    onClick(ui.practice.endButton, [practice] { practice->end(); });
    onClick(ui.practice.quitButton, [practice] { practice->end(); });
    for (Label* field : ui.play.answerFields)
        onClick(field, [practice, field] { practice->answerWith(field); });
    BarChart* chart = ui.statistics.categoryChart;
    onClick(chart, [practice, chart] { practice->startCategory(chart->chosenBar() + 1); });
    statistics_->setBoxFigures([this](const QuestionChoice& questions) { return boxFigures(questions); });
    connect(practice, &PracticeView::ended, this, [this] {
        showChosenHighscores();
        navigation_->openHighscores();
        statistics_->open();
    });
}

// The questions of every set in the folder that can be played, by set, as far as checked.
std::vector<std::pair<QString, std::vector<Question>>> Kolibrix::playableSets() const
{
    std::vector<std::pair<QString, std::vector<Question>>> sets;
    for (const QuestionSet& set : setChecks_->sets())
        if (set.playable())
            sets.emplace_back(set.name, SetQuestions::all(set));
    return sets;
}

// "Sitzt: n von N · Zu üben: n" for the questions chosen on the statistics: all of them, Kolibrix's
// own, or one set's.
QString Kolibrix::boxFigures(const QuestionChoice& questions)
{
    const std::optional<QuestionBoxes> boxes = history_->boxes();
    if (!boxes)
        return QString();
    std::vector<Question> ofSets;
    for (const auto& [name, setQuestions] : playableSets())
        if (questions.kind() == QuestionChoice::Kind::All || name == questions.setName())
            ofSets.insert(ofSets.end(), setQuestions.begin(), setQuestions.end());
    const PracticeChoice choice = questions.kind() == QuestionChoice::Kind::Set ? PracticeChoice::set(ofSets)
                                                                                  : PracticeChoice::kolibrix(ofSets);
    const BoxFigures f = choice.figures(*boxes);
    return QStringLiteral("Sitzt: %1 von %2 · Zu üben: %3").arg(f.sits).arg(f.questions).arg(f.toPractise);
}

// Esc ends a practice at any time, keeping what was answered; during a class game it asks
// "Klassenquiz beenden?", and P holds and frees the class round's clock.
void Kolibrix::keyPressEvent(QKeyEvent* e)
{
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (e->key() == Qt::Key_Escape && practice_->practising())
        practice_->end();
    else if (e->key() == Qt::Key_Escape && plain && classView_->playing() && !ui.screens->isOpen(Screen::ClassQuit))
        classView_->askToQuit();
    else if (e->key() == Qt::Key_P && plain && !e->isAutoRepeat() && ui.screens->current() == Screen::ClassQuestion)
        classView_->togglePause();
    else
        QWidget::keyPressEvent(e);
}

// "OK": the chosen set plays as last checked, or, while it is being checked, once its check is in;
// Kolibrix's own questions play when they are chosen. No file is read here.
void Kolibrix::startGameWithChosenQuestions()
{
    if (!game_->running())
        questionsChoice_->whenReady([this] { startGameNow(); });
}

void Kolibrix::startGameNow()
{
    if (game_->running())
        return;
    game_->setQuestionSource(nullptr);
    questionSource_ = questionsChoice_->sourceForGame(history_.get());
    game_->setQuestionSource(questionSource_.get());
    chosenHighscores_->choose(questionSource_ ? questionSource_->setName() : QString());
    rounds_->startGame();
}

// Another window may have entered a game meanwhile: the table is read afresh.
void Kolibrix::showChosenHighscores()
{
    if (!game_->running())
        chosenHighscores_->choose(questionsChoice_->chosenSet());
    chosenHighscores_->show(ui.highscore);
}

namespace {
// The first file dropped that is a table, or nothing.
QString droppedTable(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        for (const char* suffix : {".csv", ".tsv", ".xlsx", ".ods"})
            if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
                return path;
    }
    return QString();
}
}

// A set comes in by a drop only where "Eigene Fragen" is a click away and nothing runs: the
// welcome screen, the new-game panel, the menu after a game and "Eigene Fragen" itself, with no
// other panel open over them. Never during a game, a practice or a Klassenquiz, whose clock and
// board a panel would cover.
bool Kolibrix::takesDroppedSets() const
{
    switch (ui.screens->current()) {
    case Screen::Welcome:
    case Screen::NewGame:
    case Screen::EndOfGame:
    case Screen::Sets:
        return !game_->running() && !classView_->inClass();
    default:
        return false;
    }
}

void Kolibrix::dragEnterEvent(QDragEnterEvent* e)
{
    if (takesDroppedSets() && !droppedTable(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void Kolibrix::dropEvent(QDropEvent* e)
{
    const QString path = droppedTable(e->mimeData());
    if (path.isEmpty() || !takesDroppedSets())
        return;
    e->acceptProposedAction();
    setsPanel_->importFrom(path);
}
