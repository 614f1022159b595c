/*
 * Builds the new text in two passes over the same bytes. findPlaces first notes, as offsets of
 * line starts, which lines hold the wanted entries and where new ones belong; withProfileValues
 * then copies line by line, swapping or adding at those offsets. Both passes must cut the text
 * alike and leave out the byte-order mark, or the offsets would not match.
 */
#include "profilewriter.h"
#include "profileline.h"
#include "windows1252.h"

namespace {

// Line starts are 0 or more, so this never equals one.
constexpr qsizetype None = -1;

// Where the entries go, as starts of lines in the old text.
struct Places {
    QList<qsizetype> replace;     // for each entry, the line that holds it now
    qsizetype insertAfter = None; // the last non-blank line of the first section of that name
    qsizetype sectionHeader = None;
};

Places findPlaces(QByteArrayView text, const QString& section, const ProfileValues& values)
{
    // For "[A]\r\nx=1\r\n\r\n[B]\r\n", section A and the values x=2 and y=3, replace becomes 5 and
    // None, sectionHeader 0 and insertAfter 5. So y=3 lands right after x, before the blank line.
    Places places;
    places.replace.fill(None, values.size());
    bool inSection = false, inFirstSection = false;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ProfileLine::end(text, start);
        const ProfileLine line(text.sliced(start, end - start));
        if (line.kind() == ProfileLine::Kind::Section) {
            inSection = line.isNamed(section);
            // Only the first section of the name takes new entries, though existing ones are also
            // replaced in later sections of that name.
            inFirstSection = inSection && places.sectionHeader == None;
            // Starting at the header lets an empty section take its entries directly below it.
            if (inFirstSection)
                places.sectionHeader = places.insertAfter = start;
        } else {
            if (inSection && line.kind() == ProfileLine::Kind::Entry) {
                for (qsizetype i = 0; i < values.size(); ++i) {
                    // The names in values should differ, regardless of case: two alike would claim
                    // the same line, and only the first would be written there.
                    if (places.replace[i] == None && line.isNamed(values[i].first))
                        places.replace[i] = start;
                }
            }
            if (inFirstSection && !ProfileLine::trimBlanks(line.content()).isEmpty())
                places.insertAfter = start;
        }
        start = end;
    }
    return places;
}

QByteArray lineOf(QByteArrayView content)
{
    QByteArray line(content.data(), content.size());
    return line.append("\r\n");
}

QByteArray entryLine(const std::pair<QString, QString>& value)
{
    QString oneLine = value.second;
    // A line break left in the value would start a new line, which later reads could take for an
    // entry or a header.
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return lineOf(Windows1252::fromUnicode(value.first) + '=' + Windows1252::fromUnicode(oneLine));
}

} // namespace

QByteArray withProfileValues(QByteArrayView file, const QString& section, const ProfileValues& values)
{
    // A byte-order mark stays where it is, before the first line.
    const QByteArrayView byteOrderMark = ProfileLine::byteOrderMark(file);
    const QByteArrayView text = file.sliced(byteOrderMark.size());
    const Places places = findPlaces(text, section, values);
    QByteArray added;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (places.replace[i] == None)
            added += entryLine(values[i]);
    }

    QByteArray result(byteOrderMark.data(), byteOrderMark.size());
    // The size is only an estimate; the buffer still grows if many short lines gain a CR.
    result.reserve(file.size() + text.size() / 16 + added.size() + values.size() * 64 + section.size() + 8);
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ProfileLine::end(text, start);
        // A replaced line is written anew from the given name, so the caller's spelling takes the
        // place of the one in the file.
        const qsizetype replaced = places.replace.indexOf(start);
        if (replaced != -1)
            result += entryLine(values[replaced]);
        else
            result += lineOf(ProfileLine(text.sliced(start, end - start)).content());
        // lineOf has ended the line above with a break even if it was the last and had none, so
        // the added entries start on their own line.
        if (start == places.insertAfter)
            result += added;
        start = end;
    }
    // Without the section no entry was found either, so added holds all the values and the loop
    // has not inserted it.
    if (places.sectionHeader == None)
        result += lineOf('[' + Windows1252::fromUnicode(section) + ']') + added;
    return result;
}

QByteArray withProfileValue(QByteArrayView file, const QString& section, const QString& entry, const QString& value)
{
    return withProfileValues(file, section, {{entry, value}});
}
