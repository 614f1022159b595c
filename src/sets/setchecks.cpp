#include "setchecks.h"
#include "setbudget.h"
#include "setchecker.h"
#include <QDateTime>

namespace {
// A file as it stands: a change of size or time is a new file to check.
QString stateOf(const QFileInfo& file)
{
    return file.filePath() + u'\n' + QString::number(file.size()) + u'\n'
        + QString::number(file.lastModified().toMSecsSinceEpoch());
}
}

SetChecks::SetChecks(SetFolder& folder, std::function<FitTest()> makeFits, QObject* parent)
    : QObject(parent), folder_(folder), makeFits_(std::move(makeFits))
{
    // One check at a time: the other core stays with the window.
    pool_.setMaxThreadCount(1);
}

SetChecks::~SetChecks()
{
    stopAll();
    pool_.clear();
    pool_.waitForDone(); // a stopped check ends at its next charge
}

void SetChecks::stopAll()
{
    ending_ = true;
    for (std::stop_source& stop : stops_)
        stop.request_stop();
}

FitTest SetChecks::fits()
{
    if (!fits_ && makeFits_)
        fits_ = makeFits_();
    return fits_;
}

QList<QuestionSet> SetChecks::sets()
{
    QList<QFileInfo> unchecked;
    QList<QuestionSet> sets = folder_.asChecked(&unchecked);
    for (const QFileInfo& file : unchecked)
        start(file);
    return sets;
}

std::optional<QuestionSet> SetChecks::playable(const QString& name)
{
    for (const QuestionSet& set : sets())
        if (set.name == name && set.playable())
            return set;
    return std::nullopt;
}

void SetChecks::start(const QFileInfo& file)
{
    const QString path = file.filePath();
    const QString state = stateOf(file);
    const auto before = underWay_.constFind(path);
    if (ending_ || (before != underWay_.constEnd() && before->state == state))
        return;
    if (before != underWay_.constEnd())
        before->stop.request_stop(); // of a version that is no longer the file
    std::stop_source stop;
    underWay_.insert(path, {state, stop});
    QMetaObject::invokeMethod(this, &SetChecks::changed, Qt::QueuedConnection);
    // The file's stamps as the check began: a file saved meanwhile is checked again.
    run(path, file.size(), stop, [this, path, file, state](const QuestionSet& set, const QByteArray&, bool stopped) {
        const auto now = underWay_.constFind(path);
        if (now != underWay_.constEnd() && now->state == state)
            underWay_.erase(now);
        if (stopped)
            return;
        folder_.keep(file, set);
        emit changed();
    });
}

void SetChecks::checkFile(const QString& path, std::function<void(const QuestionSet&, const QByteArray&)> done)
{
    if (ending_)
        return;
    run(path, QFileInfo(path).size(), std::stop_source(), [done = std::move(done)](const QuestionSet& set, const QByteArray& bytes, bool stopped) {
        if (!stopped)
            done(set, bytes);
    });
}

void SetChecks::run(const QString& path, qint64 size, std::stop_source stop, Done done)
{
    ++running_;
    const quint64 id = ++lastCheck_;
    stops_.insert(id, stop);
    const FitTest test = fits();
    // Smaller files first: a sound set never waits behind one that spends its whole budget.
    const int priority = int(std::clamp<qint64>((SetChecker::MaxBytes - size) / 1024, 0, 1 << 20));
    pool_.start([this, id, path, test, token = stop.get_token(), done = std::move(done)] {
        QByteArray bytes;
        SetBudget budget(token);
        QuestionSet set = token.stop_requested() ? QuestionSet{} : QuestionSet::read(path, test, &bytes, budget);
        const bool stopped = token.stop_requested();
        // Back on the window's thread; the destructor waits for this thread, so this is alive.
        QMetaObject::invokeMethod(this, [this, id, set = std::move(set), bytes = std::move(bytes), stopped, done] {
            --running_;
            stops_.remove(id);
            done(set, bytes, stopped);
        }, Qt::QueuedConnection);
    }, priority);
}
