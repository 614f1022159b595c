#pragma once
// A practice without a window: up to ten questions on the game's board, each in a layout drawn
// as a round draws it, one answer each, with the verdict and the right answer's text. No points,
// no jokers, no clock. It keeps nothing: every answer is reported (answered) so that whoever
// keeps the history moves the question's box; Esc (end) stops it with what was answered.
#include "answerlayouts.h"
#include "question.h"
#include "random.h"
#include <QObject>
#include <optional>
#include <vector>

class Practice : public QObject {
    Q_OBJECT
public:
    static constexpr int Size = 10; // questions in a practice at most

    enum class Phase {
        NoPractice, // before start, or started with no question
        Asking,     // the question is open: one answer is taken
        Answered,   // the verdict shows until next()
        Finished,   // after the last question's next(), or ended by end()
    };

    // What an answer came to: right or wrong, the right answer's text and where it stands.
    struct Verdict {
        bool right = false;
        QString rightAnswer;
        AnswerLayouts::Slot rightSlot = AnswerLayouts::TopLeft;
        std::optional<double> guess; // a Schätzfrage's number as typed
    };

    explicit Practice(Random& random, QObject* parent = nullptr);

    // Starts afresh with these questions (the first ten), a layout drawn for each.
    void start(std::vector<Question> questions);
    // The answer in `slot` for the open question; none when no question is open.
    std::optional<Verdict> answer(AnswerLayouts::Slot slot);
    // A Schätzfrage's number for the open question: right within its tolerance.
    std::optional<Verdict> estimate(double guess);
    // "Weiter": the next question after a verdict; after the last one the practice is finished.
    void next();
    // Esc: the practice stops here; what was answered stays answered.
    void end();

    Phase phase() const { return phase_; }
    bool finished() const { return phase_ == Phase::Finished; }
    int count() const { return int(questions_.size()); }
    int index() const { return index_; } // the question shown, 0 first
    const Question& question() const;    // empty when none is shown (before, after)
    int layout() const;                  // 1 to 8 for the question shown; 0 when none
    // The text the board shows in `slot` for the question shown.
    QString textIn(AnswerLayouts::Slot slot) const;
    std::optional<Verdict> verdict() const { return verdict_; } // while Answered
    int answeredCount() const { return answered_; }
    int rightCount() const { return right_; }
    int wrongCount() const { return answered_ - right_; }

signals:
    // One answer, given: the window writes the question's box through the history.
    void answered(const Question& question, bool right);
    void questionShown();
    void practiceFinished();

private:
    bool showing() const { return phase_ == Phase::Asking || phase_ == Phase::Answered; }
    int answerIn(AnswerLayouts::Slot slot) const;
    void finish();
    std::optional<Verdict> judge(bool right, std::optional<double> guess);

    Random& random_;
    std::vector<Question> questions_;
    std::vector<int> layouts_;
    int index_ = 0;
    int answered_ = 0;
    int right_ = 0;
    Phase phase_ = Phase::NoPractice;
    std::optional<Verdict> verdict_;
};
