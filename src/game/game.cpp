#include "game.h"
#include "answerlayouts.h"
#include "roundtable.h"
#include "tenths.h"
#include <algorithm>

Game::Game(Random& random, QObject* parent)
    : QObject(parent), random_(random)
{
}

void Game::setPhase(Phase phase)
{
    // closeQuestion sets Judging again after answer has done so; this check keeps that from
    // sending a second signal.
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit phaseChanged(phase_);
}

void Game::start(const QString& player)
{
    spent_ = {};
    jokerThisRound_ = false;
    removed_ = {};
    record_.clear();
    score_ = 0;
    pointsToWin_ = RoundTable::row(1).StartPoints;
    player_ = player;
    question_ = questionSource().question(1, random_.uniform());
    transitionStep_ = 2; // the first question follows at the next step
    layout_ = layoutFor(question_);
    setPhase(Phase::Preparing);
    emit started();
}

void Game::transitionTick()
{
    if (phase_ != Phase::Preparing && phase_ != Phase::Answered)
        return;
    // After a right answer the count goes from 0 through 1, 2 and 3; start sets 2, so its first
    // tick opens the question already drawn.
    transitionStep_ += 1;
    if (transitionStep_ == 1) {
        setUpRound();
    } else if (transitionStep_ == 3) {
        transitionStep_ = 0;
        setPhase(Phase::Asking);
        emit questionShown();
    }
}

void Game::setUpRound()
{
    jokerThisRound_ = false;
    removed_ = {};
    setPhase(Phase::Preparing);
    question_ = questionSource().question(round_, random_.uniform());
    pointsToWin_ = RoundTable::row(round_).StartPoints;
    layout_ = layoutFor(question_);
    emit roundSetUp();
}

void Game::tick()
{
    // A joker's AskingStopped also returns here, so points and time freeze together.
    if (phase_ != Phase::Asking)
        return;
    pointsToWin_ -= RoundTable::row(round_).DecayTenths;
    ticks_ += 1;
    emit ticked();
    if (ticks_ == TimeOutTicks) {
        recordRound(std::nullopt);
        emit timedOut();
        lose();
    }
}

// Drawn for every question alike, so the draws that follow stay as they were; a Wahr/Falsch
// question has its two places, a Schätzfrage shows its number and the guess top left and right.
int Game::layoutFor(const Question& question)
{
    const int drawn = random_.below(AnswerLayouts::Count) + 1;
    switch (question.kind) {
    case QuestionKind::TrueFalse: return AnswerLayouts::trueFalseLayout(question.answers[A] == QuestionKinds::trueText());
    case QuestionKind::Estimate: return 1;
    case QuestionKind::Choice: break;
    }
    return drawn;
}

void Game::answer(Answer answer)
{
    const bool fits = question_.kind == QuestionKind::Choice || (question_.kind == QuestionKind::TrueFalse && answer <= B);
    if (!questionOpen() || !fits)
        return;
    recordRound(answer);
    judge(answer);
}

void Game::estimate(double guess)
{
    if (!questionOpen() || question_.kind != QuestionKind::Estimate)
        return;
    const Answer answer = question_.estimate.isRight(guess) ? A : B;
    recordRound(answer, guess);
    judge(answer);
}

void Game::judge(Answer answer)
{
    setPhase(Phase::Judging);
    emit answerGiven(answer);
    if (answer != A)
        lose();
    else if (round_ < Rounds)
        rightAnswer();
    else
        win();
}

// A joker counts only during a game, for a question not yet answered, once, and one a round.
void Game::useJoker(Side side)
{
    if (!running())
        return;
    if (answerLocked() || spent_[side] || jokerThisRound_ || !jokerFits())
        return;
    spent_[side] = true;
    jokerThisRound_ = true;
    static constexpr std::array<std::array<Answer, 2>, 3> Removals = {{{B, C}, {B, D}, {C, D}}};
    for (Answer gone : Removals[static_cast<std::size_t>(random_.below(3))])
        removed_[gone] = true;
    if (phase_ == Phase::Asking)
        setPhase(Phase::AskingStopped);
    emit jokerUsed(side);
}

void Game::playAgain()
{
    // score_ and record_ keep the last game's values until start clears them.
    round_ = 1;
    question_ = Question();
    transitionStep_ = 0;
    ticks_ = 0;
    setPhase(Phase::NoGame);
    emit cleared();
}

void Game::closeQuestion()
{
    setPhase(Phase::Judging);
    ticks_ = 0;
    emit questionClosed();
}

void Game::rightAnswer()
{
    closeQuestion();
    // Receivers still see the old score and round here.
    emit outcome(Outcome::Right);
    score_ += pointsToWin_;
    round_ += 1;
    setPhase(Phase::Answered);
    emit roundWon();
}

void Game::lose()
{
    closeQuestion();
    emit outcome(Outcome::Wrong);
    // The lost round's pointsToWin_ is not added; only the rounds already won count.
    enterScore();
    setPhase(Phase::Over);
    emit gameLost();
}

void Game::win()
{
    closeQuestion();
    emit outcome(Outcome::Won);
    // Both jokers left add 2 * 2500 = 5000 tenths, or 500 points.
    score_ += pointsToWin_ + jokersLeft() * JokerBonusTenths;
    enterScore();
    setPhase(Phase::Over);
    emit gameWon();
}

void Game::enterScore()
{
    enteredName_ = player_;
    enteredPoints_ = Tenths::roundToPoints(score_);
    emit finished(enteredName_, enteredPoints_);
}

// Taken as the question closes, before the clock is set back: the points are those the right
// answer wins, the time is the clock as it stands (stopped by a joker, or 300 at the time-out).
void Game::recordRound(std::optional<int> chosen, std::optional<double> guess)
{
    RoundRecord r;
    r.round = round_;
    r.category = question_.category;
    r.questionSet = question_.set;
    r.questionNumber = question_.number;
    r.question = question_.text;
    r.answers = question_.answers;
    r.layout = layout_;
    r.chosen = chosen;
    r.jokerUsed = jokerThisRound_;
    r.removed = removed_;
    r.pointsWon = chosen == A ? pointsToWin_ : 0;
    r.tenths = ticks_;
    r.kind = question_.kind;
    r.estimate = question_.estimate;
    r.guess = guess;
    record_.push_back(r);
}
