#pragma once
// The sets of the folder as far as they are checked, with the checks themselves done on a thread
// of their own: a file of a bad shape may take its whole budget (a second) to check, and the
// window never waits for one. A file not checked yet, or changed since, is listed as being checked
// and its check starts, smaller files first; a check of a version of the file that is no longer
// the newest is stopped and its result never kept. `changed` tells when a check began or its
// result is in, and the next look lists it.
#include "questionset.h"
#include "setfolder.h"
#include <QFileInfo>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <functional>
#include <stop_token>

class SetChecks : public QObject {
    Q_OBJECT
public:
    // fits is made when the first check starts, on the window's thread; the test it gives must
    // be safe to call from the checks' thread.
    SetChecks(SetFolder& folder, std::function<FitTest()> makeFits, QObject* parent = nullptr);
    ~SetChecks() override;

    SetFolder& folder() { return folder_; }
    // What fits the play screen's fields, as the checks measure it.
    FitTest fits();

    // Every set of the folder: checked ones as they were checked, the others being checked.
    QList<QuestionSet> sets();
    // The playable set of that name, as last checked; nothing while it is being checked.
    std::optional<QuestionSet> playable(const QString& name);
    // Checks a file from elsewhere (an import or a drop); done receives the set and the bytes
    // that were checked, on the window's thread, unless this object is gone by then.
    void checkFile(const QString& path, std::function<void(const QuestionSet&, const QByteArray&)> done);
    // Whether any check is under way.
    bool busy() const { return running_ > 0; }
    // Stops every check under way at its next charge and starts none from now on: the game ends.
    // No result of a stopped check is told.
    void stopAll();

signals:
    // The folder's sets look different: a check began (told from the event loop, never from
    // inside a look) or its result is in.
    void changed();

private:
    using Done = std::function<void(const QuestionSet&, const QByteArray&, bool stopped)>;
    struct UnderWay {
        QString state; // the file as it was when its check began
        std::stop_source stop;
    };
    void start(const QFileInfo& file);
    void run(const QString& path, qint64 size, std::stop_source stop, Done done);

    SetFolder& folder_;
    std::function<FitTest()> makeFits_;
    FitTest fits_;
    QThreadPool pool_;
    QHash<QString, UnderWay> underWay_; // the folder's files being checked, by path
    QHash<quint64, std::stop_source> stops_; // of every check under way
    quint64 lastCheck_ = 0;
    int running_ = 0;
    bool ending_ = false;
};
