#include "deferredcues.h"
#include "gamefiles.h"
#include "soundmodule.h"
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <algorithm>

namespace {
// Long enough for any window's first frame, short enough that the intro's cue is not missed.
constexpr int NoFrameMs = 1500;

bool someWindowIsShown()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) { return window->isExposed(); });
}
}

DeferredCues::DeferredCues(const QStringList& cueFolders, const QStringList& moduleFolders)
    : cueFolders_(cueFolders), moduleFolders_(moduleFolders)
{
    noFrame_.setSingleShot(true);
    noFrame_.setInterval(NoFrameMs);
    connect(&noFrame_, &QTimer::timeout, this, &DeferredCues::startLoading);
}

DeferredCues::~DeferredCues()
{
    if (loader_)
        loader_->wait(); // the player goes before the program's last lines, never mid-load
}

void DeferredCues::playCue(const QString& fileName)
{
    if (player_) {
        player_->playCue(fileName);
        return;
    }
    wanted_ = fileName; // a new cue takes the place of one still waiting, as it would stop it
    if (state_ == State::Idle)
        waitForFirstFrame();
}

void DeferredCues::waitForFirstFrame()
{
    if (someWindowIsShown()) {
        startLoading();
        return;
    }
    state_ = State::WaitingForFrame;
    QCoreApplication::instance()->installEventFilter(this);
    noFrame_.start();
}

// A window's first expose is painted as it is delivered: the module is loaded after that.
bool DeferredCues::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && state_ == State::WaitingForFrame && watched->isWindowType()) {
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, &DeferredCues::startLoading);
    }
    return QObject::eventFilter(watched, event);
}

void DeferredCues::startLoading()
{
    if (state_ != State::Idle && state_ != State::WaitingForFrame)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    noFrame_.stop();
    const QString path = modulePath();
    if (path.isEmpty()) {
        state_ = State::Silent;
        return;
    }
    state_ = State::Loading;
    module_.setFileName(path);
    // Mapping the audio libraries takes a few milliseconds: the window goes on meanwhile.
    loader_.reset(QThread::create([this] {
        if (module_.load())
            make_ = reinterpret_cast<MakeCuePlayer>(module_.resolve(SoundModuleFactory));
    }));
    connect(loader_.get(), &QThread::finished, this, &DeferredCues::loadingDone);
    loader_->start();
}

void DeferredCues::loadingDone()
{
    if (make_)
        player_.reset(make_(cueFolders_));
    if (!player_) {
        state_ = State::Silent; // and stays so: the cues return at once from now on
        return;
    }
    state_ = State::Ready;
    if (!wanted_.isEmpty())
        player_->playCue(wanted_);
}

QString DeferredCues::modulePath() const
{
    return findGameFile(moduleFolders_, QString::fromLatin1(SoundModuleName));
}
