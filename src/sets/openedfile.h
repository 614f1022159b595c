#pragma once
// Reading a file already opened, never more than a limit: the limit is the budget, whatever the
// file claims to hold or grows to while it is read.
#include <QByteArray>

// Up to `limit` bytes from the open file `fd`, fewer at its end.
QByteArray readAtMost(int fd, qint64 limit);
