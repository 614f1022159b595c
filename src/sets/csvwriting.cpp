/*
 * Turns a set's header and rows into the bytes of a CSV file, quoting only the fields that need it
 * to read back as they are, and holds the number test that the ODS writing uses for its cells.
 */
#include "setwriting.h"
#include <algorithm>

namespace {

bool needsQuotes(const QString& field, QChar separator)
{
    if (field.isEmpty())
        return false;
    // libcsv drops blanks at the ends of an unquoted field, so quotes keep them.
    if (field.front().isSpace() || field.back().isSpace())
        return true;
    for (QChar c : field)
        if (c == separator || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

QString quoted(const QString& field, QChar separator)
{
    if (!needsQuotes(field, separator))
        return field;
    QString text = field;
    // Doubled before the outer quotes go on: a "b" becomes "a ""b""".
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString line(const QStringList& fields, QChar separator)
{
    QString text;
    for (qsizetype f = 0; f < fields.size(); ++f) {
        if (f > 0)
            text += separator;
        text += quoted(fields[f], separator);
    }
    return text;
}

} // namespace

namespace SetWriting {

QByteArray csv(const SetDocument& document)
{
    const QChar separator = QLatin1Char(document.separator);
    const QString end = document.crLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text = line(document.header, separator) + end;
    for (const QStringList& row : document.rows)
        text += line(row, separator) + end;
    QByteArray bytes = document.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

bool isPlainNumber(const QString& text)
{
    // Nine digits at most fit a 32-bit int; "0" passes, "07" does not.
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text.front() == u'0'))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}
