#pragma once
// The game itself, without a window: twenty rounds of a question with four answers, the clock
// that takes points off every tenth of a second, two 50/50 jokers, the bonus for jokers left and
// the points that go to the high-score table.
//
// It takes the player's input in the game's own terms (start, answer, useJoker, playAgain) and
// its time from outside, tick by tick (transitionTick, tick), so it runs without an event loop.
// It tells what changed through its signals, in the order things happen; the window shows it.
#include "bankquestions.h"
#include "questionsasked.h"
#include "random.h"
#include "roundrecord.h"
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct GameProbe;

class Game : public QObject {
    Q_OBJECT
public:
    // Where the round stands. Each fact of the round follows from this one value.
    enum class Phase {
        NoGame,        // before "OK", and again after "Noch mal"
        Preparing,     // on the way to the next question, under the category panel
        Asking,        // the question is open and its clock runs
        AskingStopped, // the question is open, its clock stopped by a joker
        Judging,       // an answer or the time-out is being judged: nothing else is taken
        Answered,      // right: the score is in, the next round not yet set up
        Over,          // lost or won
    };
    enum Answer { A, B, C, D }; // A is always the right one
    enum Side { Left, Right };  // the two jokers
    enum class Outcome { Right, Wrong, Won };

    static constexpr int Rounds = 20;
    static constexpr int TimeOutTicks = 300;      // 30 seconds in tenths
    static constexpr int JokerBonusTenths = 2500; // 250 points for every joker left at the win
    // The pace of the game: transitionTick() between rounds, tick() while a question is open.
    static constexpr int TransitionIntervalMs = 1400;
    static constexpr int ClockIntervalMs = 100; // a tenth of a second

    Game(Random& random, QObject* parent = nullptr);
    // Where the draw learns which questions earlier games asked; none (the default) draws
    // plainly. Kept, not owned: it must outlive the game or be set back to none.
    void setQuestionsAsked(QuestionsAsked* asked) { bank_.setQuestionsAsked(asked); }
    // Where the next game's questions come from: a player's set, or none (the default) for
    // Kolibrix's own bank. Kept, not owned: it must outlive the game or be set back to none.
    void setQuestionSource(QuestionSource* source) { source_ = source; }
    QuestionSource& questionSource() { return source_ ? *source_ : bank_; }
    // The set the game is played with, empty for Kolibrix's own questions; a game with a set
    // also asks Kolibrix's own in the rounds the set does not cover.
    QString questionSet() const { return source_ ? source_->setName() : QString(); }

    // The player's input.
    void start(const QString& player); // "OK" on the new-game panel
    void answer(Answer answer);
    // A Schätzfrage's number, typed on the board: right within its tolerance.
    void estimate(double guess);
    void useJoker(Side side);
    void playAgain();                  // "Noch mal"

    // Time. transitionTick is a step of 1.4 s between an answer and the next question: step 1
    // sets up the next round, step 3 shows its question. tick is a tenth of the question's clock.
    void transitionTick();
    void tick();

    Phase phase() const { return phase_; }
    int round() const { return round_; }                   // 1 to 20
    int questionNumber() const { return question_.number; } // 0 (none or a set's) or 1 to 400
    // The round's question, as shown; empty before the first "OK" and after "Noch mal".
    const Question& question() const { return question_; }
    int layout() const { return layout_; }                 // 1 to 8
    int transitionStep() const { return transitionStep_; } // 0 to 3
    int ticks() const { return ticks_; }                   // tenths since the question opened
    int pointsToWin() const { return pointsToWin_; }       // tenths of a point
    int score() const { return score_; }                   // tenths of a point
    QString player() const { return player_; }
    // The finished game's name and points, as they go to the high-score table.
    QString enteredName() const { return enteredName_; }
    std::int16_t enteredPoints() const { return enteredPoints_; }

    bool questionOpen() const { return phase_ == Phase::Asking || phase_ == Phase::AskingStopped; }
    bool running() const { return phase_ != Phase::NoGame && phase_ != Phase::Over; }
    // While the answer is locked, the pointer changes no answer's colour and no joker counts.
    bool answerLocked() const
    {
        return phase_ == Phase::Judging || phase_ == Phase::Answered || phase_ == Phase::Over;
    }
    int jokersLeft() const { return int(!spent_[Left]) + int(!spent_[Right]); }
    bool jokerSpent(Side side) const { return spent_[side]; }
    // After one joker, the other waits for the next round.
    bool jokerBlocked() const { return jokerThisRound_; }
    bool removed(Answer answer) const { return removed_[answer]; }
    // The 50/50 joker takes two wrong answers away: a question of four answers only.
    bool jokerFits() const { return question_.kind == QuestionKind::Choice; }
    // The rounds of the game that runs or ran last, in order: kept from "OK" until the next "OK",
    // so the end screen and the welcome screen after "Noch mal" can still show them.
    const std::vector<RoundRecord>& record() const { return record_; }

signals:
    void started();
    void phaseChanged(Game::Phase phase);
    void roundSetUp();      // transition step 1
    void questionShown();   // transition step 3
    void ticked();
    void timedOut();
    void answerGiven(Game::Answer answer);
    void questionClosed();
    // The outcome is known and the question closed; what follows waits until this returns.
    void outcome(Game::Outcome outcome);
    void roundWon();
    // The game is over, won or lost: its name and points as they go to the high-score table.
    // Comes before gameLost or gameWon, so the table holds the game when the end is shown.
    void finished(const QString& name, std::int16_t points);
    void gameLost();
    void gameWon();
    void jokerUsed(Game::Side side);
    void cleared();         // after "Noch mal"

private:
    friend struct GameProbe; // tests set a score without playing for it

    void setPhase(Phase phase);
    void setUpRound();
    void closeQuestion();
    void rightAnswer();
    void lose();
    void win();
    void enterScore();
    void judge(Answer answer);
    void recordRound(std::optional<int> chosen, std::optional<double> guess = std::nullopt);
    int layoutFor(const Question& question);

    Random& random_;
    BankQuestions bank_;
    QuestionSource* source_ = nullptr;
    Phase phase_ = Phase::NoGame;
    int round_ = 1;
    Question question_;
    int layout_ = 1;
    int transitionStep_ = 0;
    int ticks_ = 0;
    int pointsToWin_ = 0;
    int score_ = 0;
    QString player_;
    QString enteredName_;
    std::int16_t enteredPoints_ = 0;
    std::array<bool, 2> spent_{};
    bool jokerThisRound_ = false;
    std::array<bool, 4> removed_{};
    std::vector<RoundRecord> record_;
};
