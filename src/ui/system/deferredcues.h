#pragma once
// The cue player the window starts with: it loads the sound module (see soundmodule.h) only
// once a cue is wanted and a window has shown its first frame, on a thread of its own, then hands
// every cue to the module's player. The last cue wanted meanwhile plays when the player is in.
// Without a module, or with one that does not load or has no player, the game stays silent:
// every cue returns at once and nothing else changes.
#include "services.h"
#include "soundmodule.h"
#include <QLibrary>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

class QThread;

class DeferredCues : public QObject, public CuePlayer {
public:
    // The cue files' folders for the player, and the folders to look for the module in, in order.
    DeferredCues(const QStringList& cueFolders, const QStringList& moduleFolders);
    ~DeferredCues() override;

    void playCue(const QString& fileName) override;

    enum class State { Idle, WaitingForFrame, Loading, Ready, Silent };
    State state() const { return state_; }
    // The module's player once it is in, or none.
    const CuePlayer* player() const { return player_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitForFirstFrame();
    void startLoading();
    void loadingDone();
    QString modulePath() const;

    QStringList cueFolders_;
    QStringList moduleFolders_;
    State state_ = State::Idle;
    QString wanted_;
    QTimer noFrame_; // a window that never shows does not keep the cues away for good
    QLibrary module_; // never unloaded: its code stays as long as the program
    MakeCuePlayer make_ = nullptr; // set by the loading thread, read after it has finished
    std::unique_ptr<QThread> loader_;
    std::unique_ptr<CuePlayer> player_;
};
