#pragma once
// The editor's set checked while it is typed, with the checker of the files, on a thread of its
// own: the window never waits for it. A change while a check runs asks for one more check when
// that one is in; only the result of the newest rows is told.
#include "csvrows.h"
#include "setfaultplace.h"
#include "setfield.h"
#include <QObject>
#include <QThreadPool>
#include <stop_token>

class SetLiveCheck : public QObject {
    Q_OBJECT
public:
    // fits must be safe to call from the check's thread.
    explicit SetLiveCheck(FitTest fits, QObject* parent = nullptr);
    ~SetLiveCheck() override;

    // The rows to check now, the header first; a check under way is stopped.
    void check(QList<CsvRow> rows);
    // The folder beside the set whose pictures its rows name; empty while the set has no name.
    void setPictureFolder(const QString& folder) { pictureFolder_ = folder; }
    bool busy() const { return running_; }

signals:
    // Every fault of the newest rows checked, in the checker's words and with its place.
    void checked(const QStringList& faults, const QList<SetFaultPlace>& places);

private:
    void start();
    void finished(quint64 generation, const QStringList& faults);

    FitTest fits_;
    QString pictureFolder_;
    QThreadPool pool_;
    std::stop_source stop_;
    QList<CsvRow> waiting_;
    bool hasWaiting_ = false;
    bool running_ = false;
    quint64 generation_ = 0;
};
