#pragma once
// Whether this process still listens on a TCP port. Connecting to the port cannot tell: while
// the tests run side by side, another test's room may have opened the same port the moment ours
// let go of it. The kernel's table of sockets can: a listening socket on that port whose inode is
// one of this process's open files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>

inline bool listensOn(int port)
{
    QSet<QString> ours;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        ours.insert(fd.symLinkTarget().section(QLatin1Char('/'), -1)); // "socket:[12345]"
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the headings
        while (!file.atEnd()) {
            // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
            const QStringList f = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            if (f.size() < 10 || f[3] != QLatin1String("0A")) // 0A: listening
                continue;
            const int localPort = f[1].section(QLatin1Char(':'), -1).toInt(nullptr, 16);
            if (localPort == port && ours.contains(QStringLiteral("socket:[%1]").arg(f[9])))
                return true;
        }
    }
    return false;
}
