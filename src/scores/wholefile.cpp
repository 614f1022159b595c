#include "wholefile.h"
#include <QFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<struct stat> statusOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// The new file beside the old one gets the old one's owner, group and permissions, or is not used.
bool takeOver(QSaveFile& file, const std::optional<struct stat>& old)
{
    if (!old)
        return true;
    const int fd = file.handle();
    return fd >= 0 && ::fchown(fd, old->st_uid, old->st_gid) == 0 && ::fchmod(fd, old->st_mode & 07777) == 0;
}

enum class Replaced { Yes, Failed, NotHere };

Replaced replaceBeside(const QString& path, const QByteArray& text, const std::optional<struct stat>& old)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Replaced::NotHere;
    if (!takeOver(file, old)) {
        file.cancelWriting();
        file.commit(); // removes the new file
        return Replaced::NotHere;
    }
    // Qt 6.4's commit() overlooks an error of the last flush and would put a cut file in place,
    // so the flush is checked here.
    if (file.write(text) != text.size() || !file.flush())
        file.cancelWriting();
    return file.commit() ? Replaced::Yes : Replaced::Failed; // after a failure the old file stays
}

bool writeOver(QFile& file, const QByteArray& text)
{
    return file.seek(0) && file.write(text) == text.size() && file.flush() && file.resize(text.size());
}

bool writeInPlace(const QString& path, const QByteArray& text, const QByteArray& former)
{
    QFile file(path);
    // Unbuffered: after a failed write no buffered rest may stand in the way of putting the
    // former text back.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    // Room for all of it, not only for what it grows by: some file systems write every changed
    // block anew.
    if (QStorageInfo(path).bytesAvailable() < text.size())
        return false;
    if (writeOver(file, text))
        return true;
    writeOver(file, former);
    return false;
}

} // namespace

bool writeWholeFile(const QString& path, const QByteArray& text, const QByteArray& former)
{
    const std::optional<struct stat> old = statusOf(path);
    switch (replaceBeside(path, text, old)) {
    case Replaced::Yes: return true;
    case Replaced::Failed: return false;
    case Replaced::NotHere: break;
    }
    return old && writeInPlace(path, text, former);
}
