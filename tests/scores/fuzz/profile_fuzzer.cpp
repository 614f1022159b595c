// libFuzzer target for the profile reader and writer. Any bytes as a file: reading must not
// fail, and a write must read back as written while every other entry reads as before.
#include "profilereader.h"
#include "profilewriter.h"
#include "scorefile.h"
#include "windows1252.h"
#include <QFile>
#include <cstdlib>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes as a file in memory, read through QFile as the game reads the score file.
class MemoryFile {
public:
    explicit MemoryFile(const QByteArray& bytes) : fd_(memfd_create("profile", 0))
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n <= 0)
                std::abort();
            done += n;
        }
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::optional<QString> read(const QString& section, const QString& entry) const
    {
        ::lseek(fd_, 0, SEEK_SET);
        QFile file;
        if (!file.open(fd_, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            std::abort();
        return readProfileValue(file, section, entry);
    }

private:
    int fd_;
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The names the game uses, and a few the input is likely to hold.
const QString Sections[] = {ScoreFile::Section, QStringLiteral("s"), QStringLiteral("S"), QStringLiteral("a b")};
const QString Entries[] = {ScoreFile::SoundEntry, ScoreFile::PointsEntries[0], ScoreFile::NameEntries[4],
                           QStringLiteral("k"), QStringLiteral("K"), QStringLiteral("x")};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose the names; the third on is the file, and its last 40 bytes,
    // read as Latin-1, also serve as the value to write.
    const QString& section = Sections[data[0] % std::size(Sections)];
    const QString& entry = Entries[data[1] % std::size(Entries)];
    const QByteArray file(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    QString value = QString::fromLatin1(file.right(40));
    if (size % 7 == 0)
        value += QStringLiteral("äöü€😀");

    // A big file is looked at through the game's own section alone, so it does not take minutes.
    const std::size_t sectionsLooked = file.size() > (1 << 20) ? 1 : std::size(Sections);
    const MemoryFile old(file);
    std::optional<QString> before[std::size(Sections)][std::size(Entries)];
    for (std::size_t s = 0; s < sectionsLooked; ++s)
        for (std::size_t e = 0; e < std::size(Entries); ++e)
            before[s][e] = old.read(Sections[s], Entries[e]);

    const QByteArray written = withProfileValue(file, section, entry, value);
    require(written.endsWith("\r\n"));
    const MemoryFile now(written);

    // What reads back: the value on one line, in the code page, without the blanks around it.
    QString oneLine = value;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString expected = Windows1252::toUnicode(Windows1252::fromUnicode(oneLine));
    while (expected.startsWith(u' ') || expected.startsWith(u'\t'))
        expected.remove(0, 1);
    while (expected.endsWith(u' ') || expected.endsWith(u'\t'))
        expected.chop(1);
    require(now.read(section, entry) == expected);

    for (std::size_t s = 0; s < sectionsLooked; ++s)
        for (std::size_t e = 0; e < std::size(Entries); ++e) {
            const bool same = Sections[s].compare(section, Qt::CaseInsensitive) == 0
                && Entries[e].compare(entry, Qt::CaseInsensitive) == 0;
            if (!same)
                require(now.read(Sections[s], Entries[e]) == before[s][e]);
        }

    // Writing the same value again changes nothing more.
    require(withProfileValue(written, section, entry, value) == written);
    return 0;
}
