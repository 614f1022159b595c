#include "profilewriter.h"
#include "profileline.h"
#include "windows1252.h"

namespace {

constexpr qsizetype None = -1;

// Where the entry goes, as the start of a line in the old text.
struct Place {
    qsizetype replace = None;     // the line that holds the entry now
    qsizetype insertAfter = None; // the last non-blank line of the first section of that name
    qsizetype sectionHeader = None;
};

Place findPlace(QByteArrayView text, const QString& section, const QString& entry)
{
    Place place;
    bool inSection = false, inFirstSection = false;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ProfileLine::end(text, start);
        const ProfileLine line(text.sliced(start, end - start));
        if (line.kind() == ProfileLine::Kind::Section) {
            inSection = line.isNamed(section);
            inFirstSection = inSection && place.sectionHeader == None;
            if (inFirstSection) {
                place.sectionHeader = start;
                place.insertAfter = start;
            }
        } else if (inSection && line.kind() == ProfileLine::Kind::Entry && line.isNamed(entry)) {
            place.replace = start;
            return place;
        } else if (inFirstSection && !ProfileLine::trimBlanks(line.content()).isEmpty()) {
            place.insertAfter = start;
        }
        start = end;
    }
    return place;
}

QByteArray lineOf(QByteArrayView content)
{
    QByteArray line(content.data(), content.size());
    return line.append("\r\n");
}

} // namespace

QByteArray withProfileValue(QByteArrayView file, const QString& section, const QString& entry, const QString& value)
{
    // A byte-order mark stays where it is, before the first line.
    const QByteArrayView byteOrderMark = ProfileLine::byteOrderMark(file);
    const QByteArrayView text = file.sliced(byteOrderMark.size());
    QString oneLine = value;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray entryLine = lineOf(Windows1252::fromUnicode(entry) + '=' + Windows1252::fromUnicode(oneLine));
    const Place place = findPlace(text, section, entry);

    QByteArray result(byteOrderMark.data(), byteOrderMark.size());
    result.reserve(file.size() + text.size() / 16 + entryLine.size() + section.size() + 8);
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ProfileLine::end(text, start);
        if (start == place.replace) {
            result += entryLine;
        } else {
            result += lineOf(ProfileLine(text.sliced(start, end - start)).content());
            if (start == place.insertAfter && place.replace == None)
                result += entryLine;
        }
        start = end;
    }
    if (place.sectionHeader == None)
        result += lineOf('[' + Windows1252::fromUnicode(section) + ']') + entryLine;
    return result;
}
