/*
 * Turns what the game reports into what the player sees and hears. Signals of the game arrive at
 * handlers that caption, show and hide elements, while the player's clicks go the other way, as
 * calls into the game. The round's state stays with the game: handlers read points, round, layout
 * and ticks from it when a signal comes. An element stays as the last handler left it, so what one
 * stage of a game shows, a later one has to take away.
 */
#include "roundview.h"
#include "artwork.h"
#include "highscorepanel.h"
#include "loadquestion.h"
#include "panels.h"
#include "roundtable.h"
#include "tenths.h"
#include <algorithm>

const QString RoundView::NextTryText = QStringLiteral("Dein Nächster Versuch. Tja das Quiz ist schwer, nicht wahr?");
// Picked by the number of jokers left at the win, so the order counts: none left gives the first
// text, one left the second with its 250 points, two left the third with its 500. The texts only
// speak of the bonus; the score shown comes from the game.
const std::array<QString, 3> RoundView::WinMessages = {
    QStringLiteral("Unglaublich du hast gewonnen. Gratulation, aber versuch es doch mal ohne Hilfe, also ohne Jocker, dann kriegst du auch mehr Punkte!"),
    QStringLiteral("Du hast gewonnen, unglaublich und da du nur einen Joker benutzt hast bekommst du 250 Punkte dazu!"),
    QStringLiteral("Unglaublich, du hast gewonnen. Du musst ein Genie sein und weil du keinen Joker benutzt hast bekommst du 500 Punkte dazu."),
};

RoundView::RoundView(Elements& ui, Game& game, AnswerBoard& board, TimeBar& bar, Services& services,
                     const Highscores& highscores)
    : ui_(ui), play_(ui.play), game_(game), board_(board), bar_(bar), services_(services), highscores_(highscores)
{
    // Called once: connecting the same signals a second time would run each handler twice for one
    // signal.
    connectGame();
}

void RoundView::connectGame()
{
    connect(&game_, &Game::phaseChanged, this, &RoundView::runTimers);
    connect(&game_, &Game::started, this, &RoundView::showStart);
    connect(&game_, &Game::roundSetUp, this, &RoundView::showRoundSetUp);
    connect(&game_, &Game::questionShown, this, &RoundView::showQuestion);
    connect(&game_, &Game::ticked, this, &RoundView::showTick);
    // The lambdas name this view as their context, so Qt drops the connection when the view goes
    // and none of them runs on a destroyed object.
    connect(&game_, &Game::timedOut, this, [this] { bar_.setVisible(false); });
    connect(&game_, &Game::answerGiven, this, [this](Game::Answer answer) { board_.showVerdict(answer); });
    connect(&game_, &Game::questionClosed, this, [this] { board_.disableFields(); });
    connect(&game_, &Game::outcome, this, &RoundView::playOutcome);
    connect(&game_, &Game::roundWon, this, &RoundView::showRoundWon);
    connect(&game_, &Game::gameLost, this, &RoundView::showGameLost);
    connect(&game_, &Game::gameWon, this, &RoundView::showGameWon);
    connect(&game_, &Game::jokerUsed, this, [this](Game::Side side) { board_.showJokerUsed(side); });
    connect(&game_, &Game::cleared, this, &RoundView::showCleared);
}

// The screen does not change here. That waits for the game's started signal, which showStart
// answers.
void RoundView::StartGame() { game_.start(ui_.newGame.nameBox->text()); }

// A field's index in answerFields is the answer itself, whatever place the layout gave it on the
// screen. The field must be one of the array: for a stranger, find gives the end and the index
// would be the array's size.
void RoundView::AnswerClicked(Label* field)
{
    const auto found = std::find(play_.answerFields.begin(), play_.answerFields.end(), field);
    game_.answer(Game::Answer(found - play_.answerFields.begin()));
}

void RoundView::JokerClicked(Image* joker) { game_.useJoker(joker == play_.leftJoker ? Game::Left : Game::Right); }

void RoundView::PlayAgain() { game_.playAgain(); }

// The transition runs on its way to a question, the clock while the question's clock runs, the
// end screen's timer from the end of a game until "Noch mal".
void RoundView::runTimers(Game::Phase phase)
{
    // A running timer is left alone, because start() on a running QTimer begins its interval anew.
    // Stopping one that is already idle does nothing.
    const auto run = [](QTimer* timer, bool on) {
        if (on && !timer->isActive())
            timer->start();
        else if (!on)
            timer->stop();
    };
    // Each timer is told on or off at each change of phase, so no two of these run together. From
    // Asking to Answered, for example, the clock stops and the transition starts; a phase not
    // named here stops all three.
    run(ui_.timers.transition, phase == Game::Phase::Preparing || phase == Game::Phase::Answered);
    run(ui_.timers.clock, phase == Game::Phase::Asking);
    run(ui_.timers.endScreen, phase == Game::Phase::Over);
}

// Changes the welcome screen into the first round: the new-game panel, hints and buttons go, and
// the captions are filled from the game, which has already set up its player, score and question
// number when this runs.
void RoundView::showStart()
{
    // Taken back with false in showCleared, so the two calls must stay a pair.
    services_.screenSaver.SetScreenSaverRunning(true);
    ui_.newGame.panel->hide();
    // The hidden name box gives up the keys: a letter pressed later must not end up in the name.
    ui_.window->setFocus();
    // The same panel serves the welcome and the category announcement at two heights. Its width is
    // handed through unchanged, and showCleared gives it the welcome height again.
    play_.categoryPanel->Resize(play_.categoryPanel->Width(), Panels::CategoryHeight);
    play_.categoryPanel->show();
    play_.scoreText->setCaption(Tenths::display(game_.score()));
    play_.pointsToWin->setCaption(Tenths::display(game_.pointsToWin()));
    play_.playerName->setCaption(game_.player());
    for (Label* label : {play_.playerName, play_.scoreText, play_.scoreCaption})
        label->show();
    ui_.welcome.greeting->setCaption(QStringLiteral("Kategorie:"));
    ui_.welcome.f8Hint->hide();
    play_.categoryPictures[0]->show();
    play_.maxPointsCaption->show();
    play_.maxPoints->show();
    play_.maxPoints->setCaption(QString::fromUtf8(RoundTable::row(1).MaxPointsText));
    LoadQuestion(play_, game_.questionNumber());
    play_.categoryName->setCaption(RoundTable::category(1));
    bar_.setVisible(true);
    board_.showFrames(true);
    play_.categoryCaption->show();
    play_.categoryName->show();
    for (Label* field : play_.answerFields)
        field->show();
    board_.showJokers();
    board_.setJokersUsable();
    ui_.welcome.startButton->hide();
    ui_.welcome.reviewButton->hide(); // a new game: the look back waits for its end
    ui_.review.panel->hide();
    board_.applyLayout(game_.layout());
}

// Prepares the next question while it is still out of sight. The time bar and the points to win
// are hidden here and already filled with fresh values, so that showQuestion has only to show
// them.
void RoundView::showRoundSetUp()
{
    const int round = game_.round();
    board_.setJokersUsable();
    bar_.setVisible(false);
    play_.pointsToWinCaption->hide();
    play_.pointsToWin->hide();
    bar_.reset();
    board_.resetFields(true, true);
    LoadQuestion(play_, game_.questionNumber());
    play_.pointsToWin->setCaption(Tenths::display(game_.pointsToWin()));
    play_.categoryPanel->show();
    play_.roundNumber->setCaption(QString::number(round));
    play_.categoryName->setCaption(RoundTable::category(round));
    showCategoryPicture(round);
    play_.maxPointsCaption->show();
    play_.maxPoints->show();
    play_.maxPoints->setCaption(QString::fromUtf8(RoundTable::row(round).MaxPointsText));
    board_.applyLayout(game_.layout());
}

void RoundView::showQuestion()
{
    play_.categoryPanel->hide();
    bar_.setVisible(true);
    // Brings back what earlier handlers hid: showRoundSetUp the points to win, showRoundWon the
    // question's text.
    for (Label* label : {play_.pointsToWinCaption, play_.pointsToWin, play_.roundNumber, play_.roundCaption, play_.questionText})
        label->show();
    // The verdict of the round before has stood since showRoundWon; it is this line that ends it.
    play_.rightVerdict->hide();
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
    // The outcome's number is the index, so the cues must stand in the order of Game::Outcome's
    // values. A further outcome needs its cue here too, or the index runs past the array.
    static const QString cues[] = {Cue::Right, Cue::Wrong, Cue::Finish};
    // The box is read at each outcome, so switching the sound on or off counts from the next cue.
    if (ui_.newGame.soundBox->isChecked())
        services_.cues.PlayCue(cues[static_cast<int>(outcome)]);
}

void RoundView::showRoundWon()
{
    play_.questionText->hide();
    play_.rightVerdict->show();
    play_.scoreText->setCaption(Tenths::display(game_.score()));
}

void RoundView::showGameLost()
{
    showHighscores(ui_.highscore, highscores_);
    board_.hideJokers();
    board_.showRightAnswer();
    // Goes over all the pictures, so the handler need not know in which round the game was lost;
    // those already hidden are skipped.
    hideCategoryPictures();
    play_.questionText->hide();
    play_.wrongVerdict->show();
}

void RoundView::showGameWon()
{
    play_.scoreText->setCaption(Tenths::display(game_.score()));
    // The message stands in the question's label, which is why that label is not hidden here as it
    // is after a loss. The clamp keeps the index within the three texts whatever count the game
    // gives.
    play_.questionText->setCaption(WinMessages[static_cast<std::size_t>(std::clamp(game_.jokersLeft(), 0, 2))]);
    showHighscores(ui_.highscore, highscores_);
    play_.roundCaption->hide();
    play_.roundNumber->hide();
    play_.rosette->show();
    board_.hideJokers();
    board_.showRightAnswer();
    play_.pointsToWinCaption->hide();
    play_.pointsToWin->hide();
    hideCategoryPictures();
}

// The second step after a game's end: showGameLost or showGameWon has left the board standing with
// the right answer marked, and this clears it away and offers the menu's buttons.
void RoundView::EndScreenTick()
{
    bar_.setVisible(false);
    play_.pointsToWinCaption->hide();
    play_.pointsToWin->hide();
    for (Image* button : {ui_.welcome.endButton, ui_.welcome.rulesButton, ui_.welcome.highscoreButton,
                          ui_.welcome.infoButton, ui_.welcome.playAgainButton, ui_.welcome.reviewButton})
        button->show();
    if (game_.round() == Game::Rounds)
        play_.balloons->show();
    for (Label* field : play_.answerFields)
        field->hide();
    board_.hideVerdictMarks(); // they go with the colours of the fields
    for (Label* label : {play_.playerName, play_.scoreText, play_.scoreCaption})
        label->hide();
    board_.showFrames(false);
}

void RoundView::showCleared()
{
    services_.screenSaver.SetScreenSaverRunning(false);
    for (Image* picture : {ui_.welcome.playAgainButton, play_.wrongVerdict, play_.balloons, play_.rosette})
        picture->hide();
    bar_.reset();
    // This label has two uses: here it greets the player before the next try, and showStart turns
    // it into the heading of the category.
    ui_.welcome.greeting->setCaption(NextTryText);
    play_.categoryPanel->Resize(play_.categoryPanel->Width(), Panels::WelcomeHeight);
    play_.categoryPanel->show();
    board_.resetFields(false, true);
    play_.roundNumber->setCaption(QStringLiteral("1"));
    play_.maxPoints->setCaption(QString::fromUtf8(RoundTable::row(1).MaxPointsText));
    for (Label* label : {play_.roundCaption, play_.categoryCaption, play_.pointsToWinCaption, play_.pointsToWin,
                         play_.categoryName, play_.roundNumber})
        label->hide();
    ui_.welcome.startButton->show();
}

// Rounds count from 1 and pictures from 0: round 5 shows picture 4 and hides picture 3, while
// round 1 has none before it to hide. Only the direct predecessor is hidden, so this relies on
// rounds coming one after the other.
void RoundView::showCategoryPicture(int round)
{
    if (round > 1)
        hideCategoryPicture(play_.categoryPictures[static_cast<std::size_t>(round - 2)]);
    play_.categoryPictures[static_cast<std::size_t>(round - 1)]->show();
}

void RoundView::hideCategoryPictures()
{
    for (Image* picture : play_.categoryPictures)
        hideCategoryPicture(picture);
}

// Each round's picture shows in that round only: its painted copy, up to 6 MB at full screen on a
// 4K screen, is let go when it is hidden, so twenty rounds do not fill the memory.
void RoundView::hideCategoryPicture(Image* picture)
{
    // isHidden() tells whether the picture itself was hidden, not whether it can be seen. One that
    // is shown inside a hidden parent still passes here and gives up its painted copy.
    if (picture->isHidden())
        return;
    picture->hide();
    Artwork::forget(picture->picture());
}
