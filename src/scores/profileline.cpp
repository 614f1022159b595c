/*
 * Cuts profile text into lines and sorts each into header, entry or other. A caller walks the text
 * with end(), which gives the start of the next line, and builds a ProfileLine from each slice.
 * Content, name and value are views into the caller's bytes, so those bytes must stay alive and
 * unchanged as long as the line is used.
 */
#include "profileline.h"
#include "windows1252.h"
#include <algorithm>

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}

QByteArrayView ProfileLine::trimBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QByteArrayView ProfileLine::byteOrderMark(QByteArrayView text)
{
    constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");
    return text.startsWith(Utf8Bom) ? text.first(Utf8Bom.size()) : QByteArrayView();
}

qsizetype ProfileLine::end(QByteArrayView text, qsizetype from)
{
    const auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
    const auto at = std::find_if(text.begin() + from, text.end(), isBreak);
    if (at == text.end())
        return text.size();
    const qsizetype lineBreak = at - text.begin();
    // A CR LF pair counts as one break: for "ab\r\ncd" from 0 the CR is at 2 and the result is 4.
    // A CR as the very last byte stands alone.
    const bool crlf = *at == '\r' && lineBreak + 1 < text.size() && text[lineBreak + 1] == '\n';
    return lineBreak + (crlf ? 2 : 1);
}

ProfileLine::ProfileLine(QByteArrayView rawLine) : content_(rawLine)
{
    // LF goes first, so that the CR of a CR LF pair is then at the end and goes too.
    if (content_.endsWith('\n'))
        content_.chop(1);
    if (content_.endsWith('\r'))
        content_.chop(1);

    const QByteArrayView text = trimBlanks(content_);
    if (text.startsWith('[')) {
        // A header without its closing bracket is no header: the line stays in its section.
        const qsizetype close = text.indexOf(']');
        // The bracket at 0 is the opening one, so a closing one is found at 1 or later; "[]" is a
        // section with an empty name.
        if (close > 0) {
            kind_ = Kind::Section;
            name_ = trimBlanks(text.sliced(1, close - 1));
        }
        return;
    }
    if (text.startsWith(';'))
        return;
    // The first equals sign divides the line: "a=b=c" has the name "a" and the value "b=c".
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return;
    kind_ = Kind::Entry;
    name_ = trimBlanks(text.first(equals));
    value_ = trimBlanks(text.sliced(equals + 1));
}

bool ProfileLine::isNamed(const QString& wanted) const
{
    // The code page has one character per byte, so names of another length never match.
    return name_.size() == wanted.size()
        && Windows1252::toUnicode(name_).compare(wanted, Qt::CaseInsensitive) == 0;
}
