#pragma once
// Watches the folder of sets for a set saved in a spreadsheet: changed() comes once the set files
// (.csv, .tsv, .xlsx, .ods) have stood still for a moment, so never while a spreadsheet is
// half-way through writing one. Spreadsheets save to a file of their own and rename it; their
// lock files (".~lock.Quiz.ods#") and temporary files are no sets and change nothing.
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

class SetWatcher : public QObject {
    Q_OBJECT
public:
    // The folder need not exist yet: its parent is watched until it does.
    explicit SetWatcher(const QString& folder, int settleMs = 300, QObject* parent = nullptr);

signals:
    // A set file came, went or was written, and has settled.
    void changed();

private:
    struct Stamp {
        qint64 size;
        QDateTime modified;
        bool operator==(const Stamp& other) const { return size == other.size && modified == other.modified; }
    };
    using Snapshot = QHash<QString, Stamp>;

    void stirred();
    void settle();
    void watchAll();
    Snapshot snapshot() const;

    QString folder_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    Snapshot pending_; // at the last look, not yet settled
    Snapshot told_;    // at the last changed()
    bool stirred_ = false;
};
