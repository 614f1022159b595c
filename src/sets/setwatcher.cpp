/*
 * Turns bursts of file system events on one folder into a single changed() once the set files have
 * kept their sizes and times for one timer interval. An event reaches stirred(), which takes a
 * snapshot and starts the timer; settle() compares a fresh snapshot with it and either waits
 * another interval or goes on to compare with the last state told. The watches are renewed at the
 * start and on each settle.
 */
#include "setwatcher.h"
#include <QDir>
#include <QFileInfo>

namespace {
const QStringList SetFiles = {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.xlsx"),
                              QStringLiteral("*.ods")};
}

SetWatcher::SetWatcher(const QString& folder, int settleMs, QObject* parent) : QObject(parent), folder_(folder)
{
    timer_.setSingleShot(true);
    timer_.setInterval(settleMs);
    connect(&timer_, &QTimer::timeout, this, &SetWatcher::settle);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SetWatcher::stirred);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SetWatcher::stirred);
    watchAll();
    // What is there at the start counts as told, so it emits nothing.
    told_ = snapshot();
}

void SetWatcher::watchAll()
{
    const QDir dir(folder_);
    if (!dir.exists()) {
        if (watcher_.directories().isEmpty())
            watcher_.addPath(QFileInfo(folder_).absolutePath());
        return;
    }
    if (!watcher_.directories().contains(folder_)) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        watcher_.addPath(folder_);
    }
    QStringList files;
    for (const QFileInfo& file : dir.entryInfoList(SetFiles, QDir::Files))
        files << file.filePath();
    // A file renamed in over another is a new file to the system: each is watched afresh.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!files.isEmpty())
        watcher_.addPaths(files);
}

// Something moved: look again once nothing has moved for a while.
void SetWatcher::stirred()
{
    // The running timer is not restarted; the flag makes settle() wait another interval instead.
    if (timer_.isActive()) {
        stirred_ = true;
        return;
    }
    pending_ = snapshot();
    timer_.start();
}

void SetWatcher::settle()
{
    // Watches come before the snapshot: a change between the two is then already in the snapshot.
    watchAll();
    const Snapshot now = snapshot();
    // Still being written: wait once more.
    if (std::exchange(stirred_, false) || now != pending_) {
        pending_ = now;
        timer_.start();
        return;
    }
    if (now != told_) {
        told_ = now;
        emit changed();
    }
}

SetWatcher::Snapshot SetWatcher::snapshot() const
{
    Snapshot files;
    for (const QFileInfo& file : QDir(folder_).entryInfoList(SetFiles, QDir::Files))
        files.insert(file.fileName(), {file.size(), file.lastModified()});
    return files;
}
