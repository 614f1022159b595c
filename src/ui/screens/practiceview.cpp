/*
 * Runs a practice on the game's board: a row of the choice list or a category is turned into
 * picked questions, which Practice steps through while the screen goes from Practice to
 * PracticeAnswered and back, and at the end to PracticeDone. The handlers for answers, "Weiter"
 * and "Noch mal" check the current screen first, so a late click or key does nothing. Answers
 * reach the history through Practice's answered signal. The board's texts are kept when a practice
 * begins and put back by end().
 */
#include "practiceview.h"
#include "units.h"
#include "gamehistory.h"
#include "loadquestion.h"
#include "roundtable.h"
#include "screenstate.h"
#include "panels.h"

namespace {
const QString NothingToPractise = QStringLiteral("Hier gibt es gerade nichts zu üben.");

QString remainText(int wrong)
{
    if (wrong == 1)
        return QStringLiteral("1 Frage bleibt zum Üben.");
    return wrong == 0 ? QStringLiteral("Keine Frage bleibt zum Üben.") : QStringLiteral("%1 Fragen bleiben zum Üben.").arg(wrong);
}
}

PracticeView::PracticeView(Elements& ui, AnswerBoard& board, GameHistory& history, Random& random, CuePlayer& cues,
                           SetQuestions sets, EstimateEntry& estimates)
    : ui_(ui), board_(board), history_(history), random_(random), cues_(cues), sets_(std::move(sets)), estimates_(estimates),
      practice_(random)
{
    connect(&practice_, &Practice::answered, this,
            [this](const Question& question, bool right) { history_.storePracticeAnswer(question, right); });
    connect(ui_.practice.choices, &QListWidget::itemActivated, this, &PracticeView::startChosen);
}

void PracticeView::openChoice()
{
    std::vector<Question> everySet;
    choices_.clear();
    QStringList names;
    // sets_ may hold no function; decltype takes the return type without calling it, so that case
    // gives an empty list.
    const auto sets = sets_ ? sets_() : decltype(sets_())();
    for (const auto& [name, questions] : sets)
        everySet.insert(everySet.end(), questions.begin(), questions.end());
    // choices_ and names must grow in step, because startChosen() uses the list's row as the index
    // into choices_. Category 1 comes to row 2 after the two fixed entries, and the first set to
    // row Rounds + 2.
    choices_.push_back(PracticeChoice::wrongAnswered(everySet));
    names << QStringLiteral("Falsch beantwortet");
    choices_.push_back(PracticeChoice::neverAsked(everySet));
    names << QStringLiteral("Noch nie gefragt");
    for (int round = 1; round <= RoundTable::Rounds; ++round) {
        choices_.push_back(PracticeChoice::category(round));
        names << QStringLiteral("Kategorie: %1").arg(RoundTable::category(round));
    }
    for (const auto& [name, questions] : sets) {
        choices_.push_back(PracticeChoice::set(questions));
        names << QStringLiteral("Fragenset: %1").arg(name);
    }
    QListWidget* list = ui_.practice.choices;
    list->clear();
    list->addItems(names);
    list->setCurrentRow(0);
    ui_.practice.message->setCaption(QString());
    ui_.practice.message->hide(); // no empty line for a screen reader to meet
    ui_.practice.choicePanel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::PracticeChoice);
}

void PracticeView::closeChoice() { ui_.screens->close(Screen::PracticeChoice); }

void PracticeView::startChosen()
{
    const int row = ui_.practice.choices->currentRow();
    // The row is -1 when nothing is selected, hence the lower bound.
    if (row >= 0 && row < int(choices_.size()) && ui_.screens->isOpen(Screen::PracticeChoice))
        start(choices_[std::size_t(row)]);
}

void PracticeView::startCategory(int round)
{
    if (round >= 1 && round <= RoundTable::Rounds && ui_.screens->current() == Screen::Statistics)
        start(PracticeChoice::category(round));
}

void PracticeView::start(const PracticeChoice& choice)
{
    // When the history gives no boxes, the choice picks against a default QuestionBoxes instead of
    // failing.
    const std::optional<QuestionBoxes> boxes = history_.boxes();
    std::vector<Question> questions = choice.pick(boxes.value_or(QuestionBoxes()), random_);
    if (questions.empty()) {
        // openChoice() clears and hides the message, so it has to run before the message is set
        // and shown.
        if (ui_.screens->current() != Screen::PracticeChoice)
            openChoice();
        ui_.practice.message->setCaption(NothingToPractise);
        ui_.practice.message->show();
        ui_.notice->announce(NothingToPractise);
        return;
    }
    current_ = choice;
    // "Noch mal" arrives here from PracticeDone, where practising() is still true: skipping this
    // block keeps before_ and the kept texts from the first start, which the last practice
    // question would otherwise overwrite.
    if (!practising()) {
        ui_.screens->close(Screen::Highscore); // and the statistics and the choice over it
        // Read after the close, so that end() goes back to the screen beneath the panels and not
        // to a panel.
        before_ = ui_.screens->current();
        keepBoard();
    }
    practice_.start(std::move(questions));
    showQuestion();
}

void PracticeView::showQuestion()
{
    board_.resetFields();
    board_.applyLayout(practice_.layout());
    loadQuestion(ui_.play, practice_.question());
    ui_.practice.progress->setCaption(QStringLiteral("Üben: Frage %1 von %2").arg(practice_.index() + 1).arg(practice_.count()));
    const Question& question = practice_.question();
    if (question.kind == QuestionKind::Estimate) {
        estimates_.prepare(question.estimate);
        // loadQuestion() has just filled all four fields; B is emptied here and stays so until
        // estimateWith() writes the guess into it.
        ui_.play.answerFields[Game::B]->setCaption(QString());
    }
    ui_.screens->show(Screen::Practice);
    if (question.kind == QuestionKind::Estimate)
        estimates_.focus();
}

void PracticeView::answerWith(Label* field)
{
    if (ui_.screens->current() != Screen::Practice)
        return;
    // Practice judges by slot, the board marks by answer, and the layout ties the two together. If
    // the field with index 2 stands at slot 0, Practice is asked about slot 0 and the verdict is
    // shown for answer 2.
    for (int slot = 0; slot < 4; ++slot) {
        if (board_.fieldAt(slot) != field)
            continue;
        const std::optional<Practice::Verdict> verdict = practice_.answer(AnswerLayouts::Slot(slot));
        // No verdict means Practice did not take the answer: the screen stays on the open
        // question.
        if (!verdict)
            return;
        showVerdict(*verdict, Game::Answer(std::find(ui_.play.answerFields.begin(), ui_.play.answerFields.end(), field)
                                           - ui_.play.answerFields.begin()));
        return;
    }
}

void PracticeView::estimateWith(double guess)
{
    if (ui_.screens->current() != Screen::Practice)
        return;
    if (const std::optional<Practice::Verdict> verdict = practice_.estimate(guess)) {
        // The guess stands beside the right number, in the colour of its verdict.
        ui_.play.answerFields[Game::B]->setCaption(estimates_.guessText(guess));
        // A right guess is marked on A, where the right number stands, a wrong one on B. As B is
        // then not the marked field, a right guess gets its green separately, after showVerdict().
        showVerdict(*verdict, verdict->right ? Game::A : Game::B);
        if (verdict->right)
            ui_.play.answerFields[Game::B]->setBackColor(bgrColor(Colours::Green));
    }
}

void PracticeView::showVerdict(const Practice::Verdict& verdict, Game::Answer chosen)
{
    lastRight_ = verdict.right;
    board_.showVerdict(chosen);
    if (!lastRight_)
        board_.showRightAnswer();
    ui_.practice.rightAnswer->setCaption(QStringLiteral("Richtig ist: %1").arg(verdict.rightAnswer));
    if (ui_.newGame.soundBox->isChecked())
        cues_.playCue(lastRight_ ? Cue::Right : Cue::Wrong);
    ui_.screens->show(Screen::PracticeAnswered);
    ui_.notice->announce(lastRight_ ? QStringLiteral("Richtig.") : QStringLiteral("Falsch. Richtig ist: %1.").arg(verdict.rightAnswer));
}

void PracticeView::next()
{
    if (ui_.screens->current() != Screen::PracticeAnswered)
        return;
    // Step first, then ask: finished() has to judge the new position, or the summary would come
    // one "Weiter" too late.
    practice_.next();
    if (practice_.finished())
        showSummary();
    else
        showQuestion();
}

void PracticeView::showSummary()
{
    // With nine of ten right and one wrong it reads "9 von 10 richtig. 1 Frage bleibt zum Üben."
    const QString line = QStringLiteral("%1 von %2 richtig. %3")
                             .arg(practice_.rightCount())
                             .arg(practice_.answeredCount())
                             .arg(remainText(practice_.wrongCount()));
    ui_.practice.summary->setCaption(line);
    ui_.screens->show(Screen::PracticeDone);
    ui_.notice->announce(line);
}

void PracticeView::again()
{
    // Picks anew from the same choice instead of replaying the old list, so the boxes are read
    // again after this pass's answers.
    if (ui_.screens->current() == Screen::PracticeDone && current_)
        start(*current_);
}

void PracticeView::end()
{
    // Has to be asked before show() changes the screen it looks at; ended() goes out last, once
    // the board and the earlier screen are back.
    if (!practising())
        return;
    practice_.end();
    current_.reset();
    restoreBoard();
    ui_.screens->show(before_);
    emit ended();
}

bool PracticeView::practising() const
{
    const Screen s = ui_.screens->current();
    return s == Screen::Practice || s == Screen::PracticeAnswered || s == Screen::PracticeDone;
}

// The practice borrows the game's board; the end of a game still shows its question and category.
void PracticeView::keepBoard()
{
    // The order matters to restoreBoard(): question, category, then the answers at 2 to 5.
    keptTexts_ = {ui_.play.questionText->caption(), ui_.play.categoryName->caption()};
    for (Label* field : ui_.play.answerFields)
        keptTexts_ << field->caption();
}

void PracticeView::restoreBoard()
{
    // Two texts and four answers make six; any other size means nothing was kept, and the indexes
    // below would run past the end.
    if (keptTexts_.size() != 6)
        return;
    ui_.play.questionText->setCaption(keptTexts_[0]);
    ui_.play.categoryName->setCaption(keptTexts_[1]);
    for (std::size_t i = 0; i < 4; ++i)
        ui_.play.answerFields[i]->setCaption(keptTexts_[qsizetype(i) + 2]);
    board_.resetFields();
}
