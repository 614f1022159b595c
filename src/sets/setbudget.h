#pragma once
// What reading and checking one set's file may cost, whatever its shape: at most a second of the
// checking thread's processor time and 100 MB held in the readers' buffers. The readers and the
// checker charge it as they work (characters seen, blanks too, cells, comparisons, the work of
// bringing a text into one form), so that a shape nobody thought of is stopped as well. Once it
// is spent, or the check is asked to stop (the player leaves, "Ende", a newer version of the same
// file), every reader ends at its next charge. Made, charged and read on the thread that checks.
#include <QString>
#include <QtGlobal>
#include <stop_token>

class SetBudget {
public:
    static constexpr qint64 MaxProcessorNs = 1'000'000'000;   // 1 s of the thread's own time
    static constexpr qint64 MaxHeldBytes = 100'000'000;       // 100 MB
    // The thread's clock is read once this much work has been charged since it was last read.
    static constexpr qint64 UnitsPerLook = 1 << 15;

    explicit SetBudget(std::stop_token stop = {}, qint64 maxProcessorNs = MaxProcessorNs,
                       qint64 maxHeldBytes = MaxHeldBytes);

    // Charges work done; false once the budget is spent or the check stopped.
    bool spend(qint64 units);
    // Bytes a reader's buffers now hold more, or hold no longer; false once too much is held.
    bool hold(qint64 bytes);
    void release(qint64 bytes);

    // The reading is to end: the budget is spent or the check was stopped.
    bool exceeded() const { return overBudget_ || stopped_; }
    // Asked to stop from outside: the result is of no use to anyone.
    bool stopped() const { return stopped_; }
    // Spent: the file is told as too costly to check.
    bool overBudget() const { return overBudget_; }

    qint64 processorNs() const; // since the budget was made
    qint64 heldBytes() const { return held_; }
    qint64 peakBytes() const { return peak_; }

    // The one line a file gets that spent its budget.
    static QString fault();

private:
    void look();

    std::stop_token stop_;
    qint64 maxProcessorNs_;
    qint64 maxHeldBytes_;
    qint64 startNs_;
    qint64 sinceLook_ = 0;
    qint64 held_ = 0;
    qint64 peak_ = 0;
    bool overBudget_ = false;
    bool stopped_ = false;
};

// Bytes held for as long as this lives; resized as a buffer grows.
class SetBudgetHold {
public:
    SetBudgetHold(SetBudget& budget, qint64 bytes = 0) : budget_(budget) { resize(bytes); }
    ~SetBudgetHold() { budget_.release(bytes_); }
    SetBudgetHold(const SetBudgetHold&) = delete;
    SetBudgetHold& operator=(const SetBudgetHold&) = delete;
    // False once too much is held.
    bool resize(qint64 bytes);

private:
    SetBudget& budget_;
    qint64 bytes_ = 0;
};
