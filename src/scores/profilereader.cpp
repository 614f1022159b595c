/*
 * Looks up entries by walking the lines and remembering whether the last header seen was the
 * wanted section. One version reads from a device line by line and stops at the first match; the
 * other scans a text already in memory for several names at once. In both, a section that appears
 * twice is searched both times, and the first matching entry wins.
 */
#include "profilereader.h"
#include "profileline.h"
#include "windows1252.h"

namespace {
// The next line with its line break, in a buffer used again for every line; empty at the end
// of the file or when reading fails.
const QByteArray& nextLine(QIODevice& file, QByteArray& line)
{
    char chunk[4096];
    line.resize(0);
    do {
        // readLine keeps one byte of the chunk for a closing NUL, so a line of 10000 bytes arrives
        // as 4095, 4095 and 1810. Collecting up to the LF also keeps a CR LF pair from being split
        // between two calls.
        const qint64 n = file.readLine(chunk, sizeof chunk);
        if (n <= 0)
            break;
        line.append(chunk, n);
    } while (!line.endsWith('\n'));
    return line;
}
}

std::optional<QString> readProfileValue(QIODevice& file, const QString& section, const QString& entry)
{
    QByteArray buffer;
    bool inSection = false, firstLine = true;
    while (!nextLine(file, buffer).isEmpty()) {
        QByteArrayView text = buffer;
        // The mark must go before parsing, or a header on the first line would not start with its
        // bracket and would be missed.
        if (firstLine)
            text = text.sliced(ProfileLine::byteOrderMark(text).size());
        firstLine = false;
        // What ends in LF may still hold lines that end in a lone CR.
        for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
            end = ProfileLine::end(text, start);
            const ProfileLine line(text.sliced(start, end - start));
            // Any other header ends the section, while a later one of the same name opens it
            // again.
            if (line.kind() == ProfileLine::Kind::Section)
                inSection = line.isNamed(section);
            else if (inSection && line.kind() == ProfileLine::Kind::Entry && line.isNamed(entry))
                return Windows1252::toUnicode(line.value());
        }
    }
    return std::nullopt;
}

QList<std::optional<QString>> readProfileValues(QByteArrayView text, const QString& section, const QList<QString>& entries)
{
    QList<std::optional<QString>> values(entries.size());
    text = text.sliced(ProfileLine::byteOrderMark(text).size());
    bool inSection = false;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        end = ProfileLine::end(text, start);
        const ProfileLine line(text.sliced(start, end - start));
        if (line.kind() == ProfileLine::Kind::Section) {
            inSection = line.isNamed(section);
            continue;
        }
        if (!inSection || line.kind() != ProfileLine::Kind::Entry)
            continue;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // A value already found is kept, so later duplicates are ignored. An entry with
            // nothing after its equals sign counts as found, too. The loop runs on after a match,
            // so a name asked for twice is answered twice.
            if (!values[i] && line.isNamed(entries[i]))
                values[i] = Windows1252::toUnicode(line.value());
        }
    }
    return values;
}
