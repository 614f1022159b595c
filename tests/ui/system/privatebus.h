#pragma once
// A session bus of the test's own, with python-dbusmock stand-ins for the desktop's services, so
// that the tests never touch the desktop's real bus.
#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>
#include <vector>

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    // Empty when the bus is up; otherwise what went wrong.
    const QString& failure() const { return failure_; }
    QDBusConnection connection() const;
    // Where a client finds the bus, as DBUS_SESSION_BUS_ADDRESS names it.
    const QString& address() const { return address_; }

    // Puts a stand-in service on the bus with one object; false when it did not come up.
    bool addService(const QString& service, const QString& path, const QString& interface);
    // Gives an object of a stand-in a method whose body is Python (it sets `ret` to answer).
    bool addMethod(const QString& service, const QString& path, const QString& interface, const QString& name,
                   const QString& inSignature, const QString& outSignature, const QString& code);
    // A further object of a stand-in (asked through its first object at `mainPath`), with one
    // method that takes and answers nothing.
    bool addObject(const QString& service, const QString& mainPath, const QString& path, const QString& interface,
                   const QString& method);
    // The arguments of every call of that method on that object, in order; a stand-in that does
    // not answer fails the test.
    QList<QVariantList> callsOf(const QString& service, const QString& path, const QString& method) const;

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    std::vector<std::unique_ptr<QProcess>> services_;
    QString address_;
    QString connectionName_;
    QString failure_;
};
