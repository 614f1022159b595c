/*
 * Collects up to the limit in a loop, since one read may bring fewer bytes than asked, and hands
 * back what arrived before the file's end or an error.
 */
#include "openedfile.h"
#include <cerrno>
#include <unistd.h>

QByteArray readAtMost(int fd, qint64 limit)
{
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}
