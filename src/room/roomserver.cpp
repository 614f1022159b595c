#include "roomserver.h"
#include "roompicture.h"
#include "phoneinbox.h"
#include "phoneserver.h"
#include "roomlimits.h"
#include "websocketframes.h"
#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <set>
#include <sys/resource.h>

namespace {
// The servers' threads that may still be saying goodbye to their phones (a moment after the room
// closed). The program's end waits for them, so that no server's thread runs on while the
// application object and the libraries' data go away under it.
QMutex runningMutex;
std::set<QThread*> runningThreads;

void waitForGoodbyes()
{
    std::set<QThread*> running;
    {
        QMutexLocker lock(&runningMutex);
        running = runningThreads;
    }
    for (QThread* thread : running)
        thread->wait(2000); // a goodbye takes a third of a second at most
}

void keepRunning(QThread* thread)
{
    static const bool waited = (qAddPostRoutine(waitForGoodbyes), true);
    Q_UNUSED(waited);
    QMutexLocker lock(&runningMutex);
    runningThreads.insert(thread);
}

void forget(QThread* thread)
{
    QMutexLocker lock(&runningMutex);
    runningThreads.erase(thread);
}

// Every connection the room admits is a file: a desktop's default of 1,024 open files would not
// hold them all beside the game's own (nor, in a test, the phones' ends of them too), so the
// process may open that many, up to its hard limit.
void allowEveryConnection()
{
    constexpr rlim_t Needed = 2 * RoomLimits::MaxConnections + 256;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= Needed)
        return;
    files.rlim_cur = files.rlim_max == RLIM_INFINITY ? Needed : std::min(files.rlim_max, Needed);
    setrlimit(RLIMIT_NOFILE, &files);
}
} // namespace

RoomServer::RoomServer(std::shared_ptr<RoomClock> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), inbox_(std::make_shared<PhoneInbox>(RoomLimits::MaxQueuedMessages)),
      picture_(std::make_shared<RoomPicture>())
{
    inbox_->setReceiver(this, [this] { drain(); });
}

RoomServer::~RoomServer()
{
    inbox_->detach();
    if (!shutDown_)
        shutDown(QByteArray());
    if (thread_) {
        thread_->quit();
        thread_->wait();
        forget(thread_);
        delete thread_;
    }
}

bool RoomServer::listen(int firstPort, int tries)
{
    // A phone that vanishes mid-write must not end the game: Qt writes to its sockets with
    // write(), which raises SIGPIPE on a connection the other side has closed.
    std::signal(SIGPIPE, SIG_IGN);
    allowEveryConnection();
    if (!thread_)
        startThread();
    int port = 0;
    // Waits for the bind alone, a moment: the server's thread runs nothing long.
    QMetaObject::invokeMethod(server_, [&] { port = server_->listenOn(firstPort, tries); }, Qt::BlockingQueuedConnection);
    port_ = port;
    return port != 0;
}

void RoomServer::startThread()
{
    thread_ = new QThread();
    thread_->setObjectName(QStringLiteral("Klassenquiz-Server"));
    server_ = new PhoneServer(clock_, inbox_, picture_);
    server_->moveToThread(thread_);
    // The server deletes itself after its goodbye; then the thread ends, and with it this object.
    connect(server_, &QObject::destroyed, thread_, &QThread::quit, Qt::DirectConnection);
    keepRunning(thread_);
    thread_->start();
}

void RoomServer::shutDown(const QByteArray& farewell)
{
    if (shutDown_ || !thread_)
        return;
    shutDown_ = true;
    connect(thread_, &QThread::finished, this, &QObject::deleteLater);
    // The port is closed when this returns; the goodbyes go on on the server's thread.
    PhoneServer* server = server_;
    QMetaObject::invokeMethod(server, [server, farewell] { server->shutDown(farewell); },
                              Qt::BlockingQueuedConnection);
}

void RoomServer::send(int connection, const QByteArray& json)
{
    if (shutDown_)
        return;
    PhoneServer* server = server_;
    QMetaObject::invokeMethod(server, [server, connection, json] { server->send(connection, json); });
}

void RoomServer::sendAndDrop(int connection, const QByteArray& json)
{
    if (shutDown_)
        return;
    PhoneServer* server = server_;
    QMetaObject::invokeMethod(server, [server, connection, json] {
        server->sendAndDrop(connection, json, WebSocketFrames::Normal);
    });
}

void RoomServer::drain()
{
    for (PhoneInbox::Item& item : inbox_->takeAll()) {
        if (shutDown_)
            return;
        if (item.message)
            emit received(item.connection, *item.message, item.arrivedMs, item.roundTripMs);
        else
            emit disconnected(item.connection);
    }
}
