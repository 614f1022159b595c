/*
 * Passes the editor's rows to a worker and brings the faults back by a queued call to this
 * object's own thread. The flags and the generation are touched there and not by the worker, which
 * has its own copies, so they need no lock.
 */
#include "setlivecheck.h"
#include "setbudget.h"
#include "setchecker.h"
#include "setpictures.h"
#include <QPointer>

SetLiveCheck::SetLiveCheck(FitTest fits, QObject* parent) : QObject(parent), fits_(std::move(fits))
{
    pool_.setMaxThreadCount(1);
}

SetLiveCheck::~SetLiveCheck()
{
    // Stop comes before the wait, or closing would sit through the rest of a check.
    stop_.request_stop();
    pool_.waitForDone();
}

void SetLiveCheck::check(QList<CsvRow> rows)
{
    // Replaces rows still waiting: if B and then C arrive while A is checked, only C is checked
    // next.
    waiting_ = std::move(rows);
    hasWaiting_ = true;
    ++generation_;
    if (running_)
        stop_.request_stop(); // its result is of no use: newer rows wait
    else
        start();
}

void SetLiveCheck::start()
{
    running_ = true;
    hasWaiting_ = false;
    // A stop source stays stopped once asked, so each check needs a new one.
    stop_ = std::stop_source();
    const quint64 generation = generation_;
    QPointer<SetLiveCheck> self(this);
    pool_.start([self, generation, rows = std::move(waiting_), fits = fits_, folder = pictureFolder_, stop = stop_.get_token()] {
        SetBudget budget(stop);
        SetPictures pictures(folder);
        const SetChecker::Result result = SetChecker::checkRows(rows, fits, budget, pictures);
        const QStringList faults = budget.stopped() ? QStringList() : result.faults;
        QMetaObject::invokeMethod(
            self, [self, generation, faults] {
                if (self)
                    self->finished(generation, faults);
            },
            Qt::QueuedConnection);
    });
}

void SetLiveCheck::finished(quint64 generation, const QStringList& faults)
{
    running_ = false;
    if (hasWaiting_) {
        start();
        return;
    }
    if (generation != generation_)
        return;
    QList<SetFaultPlace> places;
    places.reserve(faults.size());
    for (const QString& fault : faults)
        places.append(SetFaultPlace::of(fault));
    emit checked(faults, places);
}
