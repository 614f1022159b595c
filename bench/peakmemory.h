#pragma once
// The peak memory of the benchmark's own process.
#include <QFile>

// The most memory the process has held so far (VmHWM), in MiB; -1 where the system does not say.
inline int peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toInt() / 1024;
    return -1;
}
