/*
 * Adds up the work and memory its users report and raises two flags, over budget and stopped, that
 * stay up once set. Work is only counted until UnitsPerLook is reached, and then look() reads the
 * thread's clock and the stop token; memory is compared at every hold().
 */
#include "setbudget.h"
#include <ctime>

namespace {
qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
}

SetBudget::SetBudget(std::stop_token stop, qint64 maxProcessorNs, qint64 maxHeldBytes)
    : stop_(std::move(stop)), maxProcessorNs_(maxProcessorNs), maxHeldBytes_(maxHeldBytes), startNs_(threadNs())
{
}

qint64 SetBudget::processorNs() const { return threadNs() - startNs_; }

void SetBudget::look()
{
    sinceLook_ = 0;
    stopped_ = stopped_ || stop_.stop_requested();
    overBudget_ = overBudget_ || processorNs() > maxProcessorNs_;
}

bool SetBudget::spend(qint64 units)
{
    // Even a charge of 0 counts as one unit, so a loop over empty items reaches the clock as well,
    // after 32768 rounds at the latest.
    sinceLook_ += std::max<qint64>(units, 1);
    if (sinceLook_ >= UnitsPerLook)
        look();
    return !exceeded();
}

bool SetBudget::hold(qint64 bytes)
{
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    overBudget_ = overBudget_ || held_ > maxHeldBytes_;
    // Through spend() the answer is also false when time ran out or a stop was seen, not just for
    // memory.
    return spend(0);
}

void SetBudget::release(qint64 bytes) { held_ -= bytes; }

QString SetBudget::fault()
{
    return QStringLiteral("Die Datei ist zu aufwendig zum Prüfen: sie bräuchte mehr als eine Sekunde oder 100 MB. "
                          "Teile sie in kleinere Fragensets auf oder speichere sie neu.");
}

bool SetBudgetHold::resize(qint64 bytes)
{
    // Only the difference is booked: from 100 to 250 holds 150 more, from 250 to 40 releases 210.
    const qint64 more = bytes - bytes_;
    bytes_ = bytes;
    if (more >= 0)
        return budget_.hold(more);
    budget_.release(-more);
    return !budget_.exceeded();
}
