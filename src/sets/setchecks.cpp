#include "setchecks.h"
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
    pool_.clear();
    pool_.waitForDone();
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
    const QString state = stateOf(file);
    if (underWay_.contains(state))
        return;
    underWay_.insert(state);
    QMetaObject::invokeMethod(this, &SetChecks::changed, Qt::QueuedConnection);
    checkFile(file.filePath(), [this, file, state](const QuestionSet& set, const QByteArray&) {
        underWay_.remove(state);
        folder_.keep(file, set);
        emit changed();
    });
}

void SetChecks::checkFile(const QString& path, std::function<void(const QuestionSet&, const QByteArray&)> done)
{
    ++running_;
    const FitTest test = fits();
    pool_.start([this, path, test, done = std::move(done)] {
        QByteArray bytes;
        QuestionSet set = QuestionSet::read(path, test, &bytes);
        // Back on the window's thread; the destructor waits for this thread, so this is alive.
        QMetaObject::invokeMethod(this, [this, set = std::move(set), bytes = std::move(bytes), done] {
            --running_;
            done(set, bytes);
        }, Qt::QueuedConnection);
    });
}
