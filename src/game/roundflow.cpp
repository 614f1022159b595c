/*
 * Runs a game step by step over the shared GameState and the window's controls. StartGame prepares
 * round 1 itself and enters the transition near its end; TransitionTick then opens the question,
 * and AnswerClicked judges the click and hands over to RightAnswer, GameLost or GameWon. A right
 * answer before the last round leads back through the transition into the next round, while the
 * other two enter the score and start Timer3. PlayAgain puts back what StartGame takes for
 * granted, above all the round number.
 */
#include "roundflow.h"
#include "roundtable.h"
#include "tenths.h"
#include "../questions/loadquestion.h"
#include "../scores/highscores.h"
#include "../ui/events.h"
#include "../ui/units.h"

const QString RoundFlow::NextTryText = QStringLiteral("Dein Nächster Versuch. Tja das Quiz ist schwer, nicht wahr?");
// The 250 and 500 points are written out in the texts, so they have to change together with
// JokerBonusTenths: one joker left is 2500 tenths, two are 5000.
const std::array<QString, 3> RoundFlow::WinMessages = {
    QStringLiteral("Unglaublich du hast gewonnen. Gratulation, aber versuch es doch mal ohne Hilfe, also ohne Jocker, dann kriegst du auch mehr Punkte!"),
    QStringLiteral("Du hast gewonnen, unglaublich und da du nur einen Joker benutzt hast bekommst du 250 Punkte dazu!"),
    QStringLiteral("Unglaublich, du hast gewonnen. Du musst ein Genie sein und weil du keinen Joker benutzt hast bekommst du 500 Punkte dazu."),
};

namespace {
constexpr double CategoryPanelHeight = 4335, WelcomePanelHeight = 3735;
constexpr int JokerBonusTenths = 2500; // 250 points for every joker left
}

RoundFlow::RoundFlow(Elements& ui, GameState& state, Services& services, Random& random, AnswerBoard& board,
                     QuestionClock& clock, Highscores& highscores)
    : ui_(ui), state_(state), services_(services), random_(random), board_(board), clock_(clock), highscores_(highscores)
{
}

void RoundFlow::setTimeBarVisible(bool visible)
{
    ui_.Picture1->setVisible(visible);
    ui_.Picture2->setVisible(visible);
}

// Round 1 is set up here and not by setUpRound. state_.Round is not touched: it must already be 1,
// as PlayAgain leaves it, or a right answer would lead on from the wrong round.
void RoundFlow::StartGame()
{
    services_.screenSaver.SetScreenSaverRunning(true);
    ui_.Frame3->hide();
    state_.JokersLeft = 2;
    ui_.Frame2->Resize(ui_.Frame2->Width(), CategoryPanelHeight);
    ui_.Frame2->show();
    state_.Score = 0;
    ui_.Label14->setCaption(Tenths::display(state_.Score));
    state_.PointsToWin = RoundTable::row(1).StartPoints;
    ui_.Label5->setCaption(Tenths::display(state_.PointsToWin));
    state_.Player = ui_.Text8->text();
    ui_.Label13->setCaption(state_.Player);
    ui_.Label13->show();
    ui_.Label14->show();
    ui_.Label15->show();
    ui_.Label12->setCaption(QStringLiteral("Kategorie:"));
    ui_.Label49->hide();
    ui_.Image1->show();
    ui_.Label17->show();
    ui_.Label18->show();
    ui_.Label18->setCaption(QString::fromUtf8(RoundTable::row(1).MaxPointsText));
    state_.QuestionNumber = RoundTable::drawQuestion(1, random_.uniform());
    LoadQuestion(ui_, state_.QuestionNumber);
    ui_.Label6->setCaption(RoundTable::category(1));
    // From 2 the next tick counts to 3 and opens the question; from 0 it would run setUpRound
    // first and draw a second question for round 1.
    state_.TransitionStep = 2;
    ui_.Timer1->start();
    setTimeBarVisible(true);
    for (Line* line : ui_.answerFrames())
        line->show();
    ui_.Label3->show();
    ui_.Label6->show();
    for (Label* field : ui_.answerFields())
        field->show();
    ui_.Image28->show();
    ui_.Image29->show();
    board_.setJokersUsable();
    ui_.Image22->hide();
    board_.ShuffleAnswers();
    state_.GameRunning = true;
}

void RoundFlow::AnswerClicked(Label* field)
{
    // Keeps a second click from scoring again, and shuts out clicks during the transition, when
    // the fields are already enabled for the next round.
    if (!questionOpen_)
        return;
    state_.AnswerLock = 1;
    field->setBackColor(bgrColor(field == ui_.Labela ? Colours::Green : Colours::Red));
    // Labela holds the right answer wherever the board shows it, so the control clicked decides,
    // not its place. In rounds 1 to 19 a right answer goes on; in round 20 it wins.
    if (field != ui_.Labela)
        GameLost();
    else if (state_.Round < RoundTable::Rounds)
        RightAnswer();
    else
        GameWon();
}

// A joker counts only for a question not yet answered: after an answer, and after the game, a
// click on it does nothing and it stays unused.
void RoundFlow::JokerClicked(Image* joker)
{
    if (state_.AnswerLock == 1 || !state_.GameRunning || !board_.jokerUsable(joker))
        return;
    board_.UseJoker(joker);
}

// All three endings start with this, before the cue: playCue lets waiting events run, and an
// answer click among them must find the question closed.
void RoundFlow::closeQuestion()
{
    questionOpen_ = false;
    ui_.Timer2->stop();
    clock_.reset();
    state_.AnswerLock = 1;
    for (Label* field : ui_.answerFields())
        field->setEnabled(false);
}

void RoundFlow::playCue(const QString& cue)
{
    if (ui_.Check1->isChecked())
        services_.cues.PlayCue(cue);
    LetPendingEventsRun();
}

void RoundFlow::finishGame()
{
    state_.GameRunning = false;
    state_.PlayerName = state_.Player;
    state_.PlayerScore = Tenths::roundToPoints(state_.Score);
    highscores_.EnterHighscore(state_.PlayerName, state_.PlayerScore);
    highscores_.SaveHighscores();
}

void RoundFlow::RightAnswer()
{
    closeQuestion();
    playCue(Cue::Right);
    ui_.Label1->hide();
    ui_.Image32->show();
    // PointsToWin still belongs to the round just answered; setUpRound overwrites it later.
    // Raising Round here makes that call take the next row.
    state_.Score += state_.PointsToWin;
    ui_.Label14->setCaption(Tenths::display(state_.Score));
    state_.Round += 1;
    ui_.Timer1->start();
}

void RoundFlow::GameLost()
{
    closeQuestion();
    playCue(Cue::Wrong);
    finishGame();
    ui_.Image28->hide();
    ui_.Image29->hide();
    ui_.Timer3->start();
    ui_.Labela->setBackColor(bgrColor(Colours::Green));
    for (Image* picture : ui_.categoryPictures())
        picture->hide();
    ui_.Label1->hide();
    ui_.Image33->show();
}

void RoundFlow::GameWon()
{
    closeQuestion();
    playCue(Cue::Finish);
    state_.Score += state_.PointsToWin;
    // The clamp keeps the count a valid index into the three messages. Twenty rounds at full
    // points make 48000 tenths and two jokers add 5000, so at most 5300 points are entered from
    // the table's values, well within 16 bits.
    const int jokers = std::clamp(state_.JokersLeft, 0, 2);
    state_.Score += jokers * JokerBonusTenths;
    ui_.Label14->setCaption(Tenths::display(state_.Score));
    ui_.Label1->setCaption(WinMessages[static_cast<std::size_t>(jokers)]);
    // Comes after the bonus, since finishGame rounds and saves what Score holds at that moment.
    finishGame();
    ui_.Label2->hide();
    ui_.Label9->hide();
    ui_.Image38->show();
    ui_.Image28->hide();
    ui_.Image29->hide();
    ui_.Timer3->start();
    ui_.Labela->setBackColor(bgrColor(Colours::Green));
    ui_.Label4->hide();
    ui_.Label5->hide();
    for (Image* picture : ui_.categoryPictures())
        picture->hide();
}

// Step 1 sets the round up behind the category panel, step 2 leaves the panel standing for a tick,
// and step 3 opens the question.
void RoundFlow::TransitionTick()
{
    state_.TransitionStep += 1;
    if (state_.TransitionStep == 1)
        setUpRound();
    else if (state_.TransitionStep == 3)
        showQuestion();
}

void RoundFlow::showCategoryPicture(int round)
{
    const auto pictures = ui_.categoryPictures();
    // Round 5 hides index 3 and shows index 4; round 1 has no picture before it to hide.
    if (round > 1)
        pictures[static_cast<std::size_t>(round - 2)]->hide();
    pictures[static_cast<std::size_t>(round - 1)]->show();
}

void RoundFlow::setUpRound()
{
    const int round = state_.Round;
    board_.setJokersUsable();
    setTimeBarVisible(false);
    ui_.Label4->hide();
    ui_.Label5->hide();
    clock_.resetBar();
    for (Label* field : ui_.answerFields()) {
        field->setBackColor(bgrColor(Colours::AnswerNormal));
        field->show();
        field->setEnabled(true);
    }
    // Frees the jokers again; answers stay shut out until showQuestion sets questionOpen_.
    state_.AnswerLock = 0;
    state_.QuestionNumber = RoundTable::drawQuestion(round, random_.uniform());
    LoadQuestion(ui_, state_.QuestionNumber);
    state_.PointsToWin = RoundTable::row(round).StartPoints;
    ui_.Label5->setCaption(Tenths::display(state_.PointsToWin));
    ui_.Frame2->show();
    ui_.Label9->setCaption(QString::number(round));
    ui_.Label6->setCaption(RoundTable::category(round));
    showCategoryPicture(round);
    ui_.Label17->show();
    ui_.Label18->show();
    ui_.Label18->setCaption(QString::fromUtf8(RoundTable::row(round).MaxPointsText));
    board_.ShuffleAnswers();
}

void RoundFlow::showQuestion()
{
    ui_.Frame2->hide();
    setTimeBarVisible(true);
    ui_.Label4->show();
    ui_.Label5->show();
    ui_.Label9->show();
    ui_.Label2->show();
    ui_.Label1->show();
    ui_.Image32->hide();
    ui_.Timer1->stop();
    // Back to 0, so the next RightAnswer gets the full transition with setUpRound in it.
    state_.TransitionStep = 0;
    questionOpen_ = true;
    ui_.Timer2->start();
}

void RoundFlow::EndScreenTick()
{
    setTimeBarVisible(false);
    ui_.Label4->hide();
    ui_.Label5->hide();
    for (Image* button : {ui_.Image23, ui_.Image25, ui_.Image26, ui_.Image34, ui_.Image30})
        button->show();
    // Round still holds where the game ended, because only RightAnswer raises it; the round
    // reached decides here, not the outcome.
    if (state_.Round == RoundTable::Rounds)
        ui_.Image37->show();
    for (Label* field : ui_.answerFields())
        field->hide();
    for (Label* label : {ui_.Label13, ui_.Label14, ui_.Label15})
        label->hide();
    for (Line* line : ui_.answerFrames())
        line->hide();
}

void RoundFlow::PlayAgain()
{
    services_.screenSaver.SetScreenSaverRunning(false);
    for (Image* picture : {ui_.Image30, ui_.Image33, ui_.Image37, ui_.Image38})
        picture->hide();
    state_.Round = 1;
    state_.QuestionNumber = 0;
    state_.AnswerLock = 0;
    // A later tick could otherwise open a question or bring the end screen back over the welcome
    // panel.
    ui_.Timer1->stop();
    ui_.Timer2->stop();
    ui_.Timer3->stop();
    questionOpen_ = false;
    clock_.resetBar();
    ui_.Label12->setCaption(NextTryText);
    ui_.Frame2->Resize(ui_.Frame2->Width(), WelcomePanelHeight);
    ui_.Frame2->show();
    for (Label* field : ui_.answerFields()) {
        field->setBackColor(bgrColor(Colours::AnswerNormal));
        field->setEnabled(true);
    }
    ui_.Label9->setCaption(QStringLiteral("1"));
    ui_.Label18->setCaption(QStringLiteral("60 Punkte"));
    for (Label* label : {ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5, ui_.Label6, ui_.Label9})
        label->hide();
    for (Label* field : ui_.answerFields())
        field->hide();
    ui_.Image22->show();
}
