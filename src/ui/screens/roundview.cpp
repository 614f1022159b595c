#include "roundview.h"
#include "artwork.h"
#include "endresult.h"
#include "highscorepanel.h"
#include "jokerrule.h"
#include "loadquestion.h"
#include "panels.h"
#include "roundtable.h"
#include "screenstate.h"
#include "tenths.h"
#include "units.h"
#include <algorithm>

const QString RoundView::NextTryText = QStringLiteral("Dein Nächster Versuch. Tja das Quiz ist schwer, nicht wahr?");
const std::array<QString, 3> RoundView::WinMessages = {
    QStringLiteral("Unglaublich du hast gewonnen. Gratulation, aber versuch es doch mal ohne Hilfe, also ohne Jocker, dann kriegst du auch mehr Punkte!"),
    QStringLiteral("Du hast gewonnen, unglaublich und da du nur einen Joker benutzt hast bekommst du 250 Punkte dazu!"),
    QStringLiteral("Unglaublich, du hast gewonnen. Du musst ein Genie sein und weil du keinen Joker benutzt hast bekommst du 500 Punkte dazu."),
};

RoundView::RoundView(Elements& ui, Game& game, AnswerBoard& board, TimeBar& bar, Services& services,
                     const ChosenHighscores& highscores, EstimateEntry& estimates)
    : ui_(ui), play_(ui.play), game_(game), board_(board), bar_(bar), services_(services), highscores_(highscores),
      estimates_(estimates)
{
    connectGame();
}

void RoundView::connectGame()
{
    connect(&game_, &Game::phaseChanged, this, &RoundView::runTimers);
    connect(&game_, &Game::started, this, &RoundView::showStart);
    connect(&game_, &Game::roundSetUp, this, &RoundView::showRoundSetUp);
    connect(&game_, &Game::questionShown, this, &RoundView::showQuestion);
    connect(&game_, &Game::ticked, this, &RoundView::showTick);
    connect(&game_, &Game::timedOut, ui_.screens, &ScreenState::refresh); // the time bar goes
    connect(&game_, &Game::answerGiven, this, &RoundView::showAnswer);
    connect(&game_, &Game::questionClosed, this, [this] { board_.disableFields(); });
    connect(&game_, &Game::outcome, this, &RoundView::playOutcome);
    connect(&game_, &Game::roundWon, this, &RoundView::showRoundWon);
    connect(&game_, &Game::gameLost, this, &RoundView::showGameLost);
    connect(&game_, &Game::gameWon, this, &RoundView::showGameWon);
    connect(&game_, &Game::jokerUsed, this, [this](Game::Side side) {
        board_.showJokerUsed(side);
        ui_.screens->refresh();
    });
    connect(&game_, &Game::cleared, this, &RoundView::showCleared);
}

void RoundView::startGame() { game_.start(ui_.newGame.nameBox->text()); }

void RoundView::answerWith(Label* field)
{
    const auto found = std::find(play_.answerFields.begin(), play_.answerFields.end(), field);
    game_.answer(Game::Answer(found - play_.answerFields.begin()));
}

void RoundView::estimateWith(double guess)
{
    if (ui_.screens->current() == Screen::Question)
        game_.estimate(guess);
}

void RoundView::showQuestion()
{
    const Question& question = game_.question();
    if (question.kind == QuestionKind::Estimate) {
        estimates_.prepare(question.estimate);
        play_.answerFields[Game::B]->setCaption(QStringLiteral("Keine Schätzung"));
    }
    ui_.screens->show(Screen::Question);
    if (question.kind == QuestionKind::Estimate)
        estimates_.focus();
}

// A Schätzfrage's guess stands beside the right number, in the colour of its verdict.
void RoundView::showAnswer(Game::Answer answer)
{
    const RoundRecord& round = game_.record().back();
    if (round.guess)
        play_.answerFields[Game::B]->setCaption(estimates_.guessText(*round.guess));
    board_.showVerdict(answer);
    if (round.guess && answer == Game::A)
        play_.answerFields[Game::B]->setBackColor(bgrColor(Colours::Green));
    ui_.screens->refresh();
}

void RoundView::useJoker(Image* joker) { game_.useJoker(joker == play_.leftJoker ? Game::Left : Game::Right); }

void RoundView::playAgain() { game_.playAgain(); }

// The transition runs on its way to a question, the clock while the question's clock runs, the
// end screen's timer from the end of a game until "Noch mal".
void RoundView::runTimers(Game::Phase phase)
{
    const auto run = [](QTimer* timer, bool on) {
        if (on && !timer->isActive())
            timer->start();
        else if (!on)
            timer->stop();
    };
    run(ui_.timers.transition, phase == Game::Phase::Preparing || phase == Game::Phase::Answered);
    run(ui_.timers.clock, phase == Game::Phase::Asking);
    run(ui_.timers.endScreen, phase == Game::Phase::Over);
}

void RoundView::showStart()
{
    services_.screenSaver.setScreenSaverRunning(true);
    ui_.screens->show(Screen::BetweenRounds);
    // The hidden name box gives up the keys: a letter pressed later must not end up in the name.
    ui_.window->setFocus();
    play_.categoryPanel->resizeTwips(play_.categoryPanel->twipsWidth(), Panels::CategoryHeight);
    play_.scoreText->setCaption(Tenths::display(game_.score()));
    play_.pointsToWin->setCaption(Tenths::display(game_.pointsToWin()));
    play_.playerName->setCaption(game_.player());
    ui_.welcome.greeting->setCaption(QStringLiteral("Kategorie:"));
    play_.maxPoints->setCaption(QString::fromUtf8(RoundTable::row(1).MaxPointsText));
    loadQuestion(play_, game_.question());
    board_.setJokersUsable();
    JokerRule::apply(play_, ui_.estimate.jokerNote, game_.question().kind);
    board_.applyLayout(game_.layout());
}

void RoundView::showRoundSetUp()
{
    const int round = game_.round();
    board_.setJokersUsable();
    bar_.reset();
    board_.resetFields();
    loadQuestion(play_, game_.question());
    JokerRule::apply(play_, ui_.estimate.jokerNote, game_.question().kind);
    play_.pointsToWin->setCaption(Tenths::display(game_.pointsToWin()));
    play_.roundNumber->setCaption(QString::number(round));
    play_.maxPoints->setCaption(QString::fromUtf8(RoundTable::row(round).MaxPointsText));
    board_.applyLayout(game_.layout());
    ui_.screens->show(Screen::BetweenRounds);
    if (round > 1)
        forgetCategoryPicture(round - 1);
}

void RoundView::showTick()
{
    play_.pointsToWin->setCaption(Tenths::display(game_.pointsToWin()));
    bar_.showTick(game_.ticks());
}

// The cue starts and the handler returns. The question is closed by now, so no click, joker or
// tick that comes after it changes the question: the game judges each by its phase.
void RoundView::playOutcome(Game::Outcome outcome)
{
    static const QString cues[] = {Cue::Right, Cue::Wrong, Cue::Finish};
    if (ui_.newGame.soundBox->isChecked())
        services_.cues.playCue(cues[static_cast<int>(outcome)]);
}

void RoundView::showRoundWon()
{
    ui_.screens->show(Screen::Answered);
    play_.scoreText->setCaption(Tenths::display(game_.score()));
}

void RoundView::showGameLost()
{
    highscores_.showAsRead(ui_.highscore);
    showEndResult();
    board_.showRightAnswer();
    ui_.screens->show(Screen::GameLost);
    forgetCategoryPicture(game_.round());
}

void RoundView::showGameWon()
{
    play_.scoreText->setCaption(Tenths::display(game_.score()));
    play_.questionText->setCaption(WinMessages[static_cast<std::size_t>(std::clamp(game_.jokersLeft(), 0, 2))]);
    highscores_.showAsRead(ui_.highscore);
    showEndResult();
    board_.showRightAnswer();
    ui_.screens->show(Screen::GameWon);
    forgetCategoryPicture(game_.round());
}

// Shown from the first tick of the end screen's timer on.
void RoundView::showEndResult()
{
    const std::vector<RoundRecord>& record = game_.record();
    const bool timedOut = !record.empty() && record.back().timedOut();
    play_.endResult->setCaption(EndResult::line(game_.score(), highscores_.enteredPlace(), timedOut));
}

// The timer repeats until "Noch mal"; a practice that borrowed the board meanwhile keeps it: the
// end screen comes back when the practice ends.
void RoundView::endScreenTick()
{
    const Screen beneath = ui_.screens->beneath();
    if (beneath == Screen::GameLost || beneath == Screen::GameWon || beneath == Screen::EndOfGame)
        ui_.screens->show(Screen::EndOfGame);
}

void RoundView::showCleared()
{
    services_.screenSaver.setScreenSaverRunning(false);
    bar_.reset();
    ui_.welcome.greeting->setCaption(NextTryText);
    play_.categoryPanel->resizeTwips(play_.categoryPanel->twipsWidth(), Panels::WelcomeHeight);
    board_.resetFields();
    play_.roundNumber->setCaption(QStringLiteral("1"));
    play_.maxPoints->setCaption(QString::fromUtf8(RoundTable::row(1).MaxPointsText));
    ui_.screens->show(Screen::Welcome);
}

// Each round's picture shows in that round only: its painted copy, up to 6 MB at full screen on a
// 4K screen, is let go when the round is over, so twenty rounds do not fill the memory.
void RoundView::forgetCategoryPicture(int round)
{
    Artwork::forget(play_.categoryPictures[static_cast<std::size_t>(round - 1)]->picture());
}
