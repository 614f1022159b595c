/*
 * Runs a dbus-daemon as a child process on a configuration written to a temporary folder, reads
 * the bus address from its output and opens a named connection to it. A failed start is kept in
 * failure_, which callers check before anything else. addService then starts a dbusmock process
 * with that address in its environment. It has to come before addMethod, addObject and callsOf,
 * which are blocking calls to objects of such a process. The destructor takes everything down in
 * reverse: connection, services, daemon.
 */
#include "privatebus.h"
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
// Limits each wait separately: starting the daemon and getting its first output may together take
// twice as long.
constexpr int StartTimeoutMs = 10000;

// Knows no services to start on demand: only the stand-ins a test puts there are on this bus.
const char* const BusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// One method of dbusmock's AddObject: name, in and out signature, Python body.
struct MockMethod {
    QString name, inSignature, outSignature, code;
};

QDBusArgument& operator<<(QDBusArgument& argument, const MockMethod& method)
{
    // Groups the four strings as one D-Bus structure, so that a list of methods travels as
    // a(ssss), the type AddObject takes.
    argument.beginStructure();
    argument << method.name << method.inSignature << method.outSignature << method.code;
    argument.endStructure();
    return argument;
}

// qDBusRegisterMetaType needs both operators, so this one must exist and keep the member order of
// the other.
const QDBusArgument& operator>>(const QDBusArgument& argument, MockMethod& method)
{
    argument.beginStructure();
    argument >> method.name >> method.inSignature >> method.outSignature >> method.code;
    argument.endStructure();
    return argument;
}
}

// Stands outside the namespace because the macro specializes a template of Qt's own.
Q_DECLARE_METATYPE(MockMethod)

PrivateBus::PrivateBus()
{
    // Must happen before addObject sends its list; the structure and the list of it are separate
    // types to QtDBus.
    qDBusRegisterMetaType<MockMethod>();
    qDBusRegisterMetaType<QList<MockMethod>>();
    QFile config(folder_.filePath(QStringLiteral("bus.conf")));
    if (!folder_.isValid() || !config.open(QIODevice::WriteOnly)) {
        failure_ = QStringLiteral("no folder for the bus");
        return;
    }
    config.write(QString::fromLatin1(BusConfig).arg(folder_.path()).toUtf8());
    // Flushes the text to disk, where the daemon, another process, is about to read it.
    config.close();

    // With --nofork the daemon stays the child that daemon_ can kill; --print-address=1 writes the
    // address to standard output.
    daemon_.start(QStringLiteral(DBUS_DAEMON),
                  {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                   QStringLiteral("--config-file=") + config.fileName()});
    // A started process may not be listening yet; the printed address is the sign that it is.
    if (!daemon_.waitForStarted(StartTimeoutMs) || !daemon_.waitForReadyRead(StartTimeoutMs)) {
        failure_ = QStringLiteral("dbus-daemon did not start: ") + daemon_.errorString();
        return;
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    // Qt keeps connections by name for the whole process, so the object's own address keeps two
    // living buses apart.
    connectionName_ = QStringLiteral("kolibrix-test-") + QString::number(quintptr(this));
    if (!QDBusConnection::connectToBus(address_, connectionName_).isConnected())
        failure_ = QStringLiteral("cannot connect to the bus at ") + address_;
}

PrivateBus::~PrivateBus()
{
    QDBusConnection::disconnectFromBus(connectionName_);
    for (const auto& service : services_) {
        service->kill();
        service->waitForFinished();
    }
    daemon_.kill();
    daemon_.waitForFinished();
}

QDBusConnection PrivateBus::connection() const
{
    return QDBusConnection(connectionName_);
}

bool PrivateBus::addService(const QString& service, const QString& path, const QString& interface)
{
    auto& mock = services_.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces the inherited address of the desktop's session bus, so that --session leads to this
    // one.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    mock->setProcessEnvironment(environment);
    mock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock->start(QStringLiteral(DBUSMOCK_PYTHON),
                {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"), service, path, interface});
    QDBusConnectionInterface* bus = connection().interface();
    // A running process has not necessarily claimed its name yet, so this also polls the bus until
    // the service is registered.
    return mock->waitForStarted(StartTimeoutMs)
        && QTest::qWaitFor([&] { return bus->isServiceRegistered(service).value(); }, StartTimeoutMs);
}

bool PrivateBus::addMethod(const QString& service, const QString& path, const QString& interface,
                           const QString& name, const QString& inSignature, const QString& outSignature,
                           const QString& code)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, MockInterface, QStringLiteral("AddMethod"));
    call << interface << name << inSignature << outSignature << code;
    return connection().call(call).type() == QDBusMessage::ReplyMessage;
}

bool PrivateBus::addObject(const QString& service, const QString& mainPath, const QString& path,
                           const QString& interface, const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, mainPath, MockInterface, QStringLiteral("AddObject"));
    // One method with empty signatures and an empty body: calls to it are merely recorded.
    const QList<MockMethod> methods{{method, QString(), QString(), QString()}};
    call << path << interface << QVariantMap() << QVariant::fromValue(methods);
    return connection().call(call).type() == QDBusMessage::ReplyMessage;
}

QList<QVariantList> PrivateBus::callsOf(const QString& service, const QString& path, const QString& method) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, MockInterface, QStringLiteral("GetMethodCalls"));
    call << method;
    const QDBusMessage reply = connection().call(call);
    QList<QVariantList> calls;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // An empty list alone would look like "never called", so the failure is recorded as well.
        ADD_FAILURE() << "no answer from " << service.toStdString() << " at " << path.toStdString() << ": "
                      << reply.errorMessage().toStdString();
        return calls;
    }
    // Qt has no ready type for an array of (time, arguments) structures, so the reply arrives
    // undecoded and is taken apart by hand. The time is read just to get past it.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        QVariantList arguments;
        list.beginStructure();
        list >> time >> arguments;
        list.endStructure();
        calls << arguments;
    }
    list.endArray();
    return calls;
}
