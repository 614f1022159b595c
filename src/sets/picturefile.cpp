/*
 * Checks pictures from a set's folder and returns either their bytes or a fault in German. read()
 * tests the name as text, walks to the file one directory descriptor at a time, looks at the
 * opened file's type and size, reads it within a limit and passes the bytes to check(). check()
 * takes the kind from the first bytes, the dimensions through QImageReader and the end from the
 * kind's closing marks, without decoding any pixels. Both charge the SetBudget handed in, but
 * leave it to the caller to ask whether it is exceeded.
 */
#include "picturefile.h"
#include "openedfile.h"
#include "setbudget.h"
#include "settext.h"
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString pictureFault(const QString& name, const QString& what)
{
    return QStringLiteral("Das Bild „") + SetText::excerpt(name) + QStringLiteral("“ ") + what;
}

QString unreadable(const QString& name) { return pictureFault(name, QStringLiteral("lässt sich nicht lesen.")); }

// Whether the bytes end as a whole file of their kind ends: PNG with its IEND chunk, JPEG with
// its end-of-image mark (a camera's few padding bytes after it allowed), WebP with as many bytes
// as its RIFF header declares.
bool endsWhole(const QByteArray& kind, const QByteArray& bytes)
{
    if (kind == "png")
        return bytes.endsWith(QByteArray::fromHex("0000000049454e44ae426082"));
    if (kind == "jpeg") {
        // Only the last 64 bytes are searched: in a file of 1000 bytes the mark must start at
        // offset 936 or later, so one in the middle of a cut-off file does not count.
        const qsizetype from = std::max<qsizetype>(0, bytes.size() - 64);
        return bytes.indexOf(QByteArray::fromHex("ffd9"), from) >= 0;
    }
    // Reads bytes 4 to 7, which exist because kindOf() calls nothing "webp" that is shorter than
    // 16 bytes.
    const auto declared = qFromLittleEndian<quint32>(bytes.constData() + 4);
    // The declared length leaves out the 8 bytes of "RIFF" and the length itself: a header
    // declaring 100 fits a file of 108 bytes, and one byte more, 109, is accepted too. The sum is
    // made in 64 bits so that a huge declared length cannot wrap around.
    return qint64(declared) + 8 == bytes.size() || qint64(declared) + 9 == bytes.size();
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Takes over fd and closes the one held before, so it must not be given the descriptor it
    // already holds.
    void reset(int fd) { if (fd_ >= 0) ::close(fd_); fd_ = fd; }

private:
    int fd_;
};

// A name that stays inside the folder: relative, each part a plain name.
bool staysInside(const QString& name)
{
    if (name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    // split() keeps empty parts, so an empty name, "a//b.png" and "a/" are refused by the same
    // test as "..".
    const QStringList parts = name.split(u'/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& p) { return p.isEmpty() || p == u"." || p == u".."; });
}

// Opens every part below the folder without following a link; the fault, when it fails.
QString openInside(const QString& folder, const QString& name, Fd& file)
{
    Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0)
        return pictureFault(name, QStringLiteral("gibt es nicht: Bilder liegen im Ordner neben dem Fragenset, der so heißt wie das Set."));
    const QStringList parts = name.split(u'/');
    // For "a/b.png" the folder's descriptor opens "a", and that of "a" opens "b.png". Each step
    // starts from a directory already open, so renaming a parent meanwhile does not lead the walk
    // elsewhere.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // Parts before the last must be directories. The last is opened with O_NONBLOCK, or a pipe
        // without a writer would block here before read() can refuse it by its type.
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
        const QByteArray part = QFile::encodeName(parts[i]);
        const int fd = ::openat(dir.get(), part.constData(), flags);
        struct stat st {};
        // A link where a folder is named says ENOTDIR rather than ELOOP: it is a link all the same.
        const bool link = fd < 0 && (errno == ELOOP || (errno == ENOTDIR && ::fstatat(dir.get(), part.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                                             && S_ISLNK(st.st_mode)));
        if (fd < 0 && link)
            return pictureFault(name, QStringLiteral("ist eine Verknüpfung (ein symbolischer Link) und wird darum nicht gelesen."));
        if (fd < 0)
            return pictureFault(name, QStringLiteral("gibt es nicht im Ordner des Fragensets."));
        // The last descriptor goes to the caller's Fd and outlives this function; the others
        // replace dir, which closes the directory just used.
        if (last)
            file.reset(fd);
        else
            dir.reset(fd);
    }
    return {};
}

} // namespace

namespace PictureFile {

QByteArray kindOf(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArray::fromHex("89504e470d0a1a0a")))
        return "png";
    if (bytes.startsWith(QByteArray::fromHex("ffd8ff")))
        return "jpeg";
    if (bytes.size() >= 16 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

Checked check(const QString& name, const QByteArray& bytes, SetBudget& budget)
{
    // A picture of the full 2 MiB costs 32768 units, which is exactly one UnitsPerLook, so each
    // picture of that size makes the budget read its clock.
    budget.spend(bytes.size() / 64);
    if (bytes.size() > MaxBytes)
        return {{}, pictureFault(name, QStringLiteral("ist größer als 2 MB."))};
    const QByteArray kind = kindOf(bytes);
    if (kind.isEmpty())
        return {{}, pictureFault(name, QStringLiteral("ist kein PNG-, JPEG- oder WebP-Bild."))};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, kind);
    // Keeps Qt to the handler of the kind found above, so that no other image plugin is tried on
    // the bytes.
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(AllocationLimitMb);
    const QSize size = reader.size();
    // size() is also invalid when Qt has no handler for the kind, so without a WebP plugin such a
    // picture is told as unreadable.
    if (!size.isValid() || size.isEmpty() || !endsWhole(kind, bytes))
        return {{}, unreadable(name)};
    if (size.width() > MaxSide || size.height() > MaxSide)
        return {{}, pictureFault(name, QStringLiteral("ist zu groß: höchstens 4096 × 4096 Pixel, es hat %1 × %2.")
                                           .arg(SetText::thousands(size.width()), SetText::thousands(size.height())))};
    return {bytes, {}};
}

Checked read(const QString& folder, const QString& name, SetBudget& budget)
{
    if (!staysInside(name))
        return {{}, pictureFault(name, QStringLiteral("liegt nicht im Ordner des Fragensets (kein „..“, kein Pfad ab „/“)."))};
    Fd file;
    if (const QString fault = openInside(folder, name, file); !fault.isEmpty())
        return {{}, fault};
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        return {{}, unreadable(name)};
    if (!S_ISREG(st.st_mode))
        return {{}, pictureFault(name, QStringLiteral("ist keine gewöhnliche Datei und wird darum nicht gelesen."))};
    if (st.st_size > MaxBytes)
        return {{}, pictureFault(name, QStringLiteral("ist größer als 2 MB."))};
    // Covers the whole limit, whatever the file's size, because readAtMost() allocates all of it
    // before reading; released when this function returns.
    const SetBudgetHold held(budget, MaxBytes + 1);
    // One byte past the limit, in case the file grew since it was looked at.
    return check(name, readAtMost(file.get(), MaxBytes + 1), budget);
}

}
