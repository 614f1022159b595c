#include "csvrows.h"
#include "windows1252.h"
#include <QStringDecoder>
#include <csv.h>
#include <algorithm>
#include <array>

namespace {

// The bytes as text: UTF-8 when they are UTF-8, else the Windows code page, without a mark.
QString decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = Windows1252::toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The header's own line: the first line with anything in it.
QStringView headerLine(const QString& text)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).mid(start, end - start);
        if (!line.trimmed().isEmpty())
            return line;
        start = end + 1;
    }
    return {};
}

int knownColumns(QStringView header, QChar separator)
{
    int known = 0;
    for (QStringView name : header.split(separator)) {
        name = name.trimmed();
        if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
            name = name.mid(1, name.size() - 2);
        known += CsvRows::isColumnName(name.toString()) ? 1 : 0;
    }
    return known;
}

// The separator that gives the header the most known columns; none when none gives any.
std::optional<char> separatorOf(const QString& text)
{
    const QStringView header = headerLine(text);
    std::optional<char> best;
    int most = 0;
    for (char candidate : {';', ',', '\t'}) {
        const int known = knownColumns(header, QLatin1Char(candidate));
        if (known > most) {
            most = known;
            best = candidate;
        }
    }
    return best;
}

struct Collector {
    QList<CsvRow> rows;
    QStringList fields;
    int line = 0;
};

void onField(void* data, size_t length, void* collector)
{
    auto* c = static_cast<Collector*>(collector);
    c->fields.append(QString::fromUtf8(static_cast<const char*>(data), qsizetype(length)));
}

// Each record is one spreadsheet row, also an empty one, also one whose quotes hold line breaks.
void onRowEnd(int, void* collector)
{
    auto* c = static_cast<Collector*>(collector);
    ++c->line;
    if (!CsvRows::isEmpty(c->fields))
        c->rows.append({c->line, c->fields});
    c->fields.clear();
}

} // namespace

namespace CsvRows {

bool isColumnName(const QString& name)
{
    static const std::array<QString, 7> names = {
        QStringLiteral("runde"), QStringLiteral("kategorie"), QStringLiteral("frage"), QStringLiteral("richtig"),
        QStringLiteral("falsch 1"), QStringLiteral("falsch 2"), QStringLiteral("falsch 3")};
    const QString key = name.simplified().toLower();
    return std::find(names.begin(), names.end(), key) != names.end();
}

bool isEmpty(const QStringList& fields)
{
    for (const QString& field : fields)
        if (!QStringView(field).trimmed().isEmpty())
            return false;
    return true;
}

std::optional<QList<CsvRow>> read(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    QString text = decoded(bytes);
    // A CR LF would end a record and then count as an empty row of its own.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const std::optional<char> separator = separatorOf(text);
    if (!separator)
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0)
        return std::nullopt;
    csv_set_delim(&parser, static_cast<unsigned char>(*separator));
    Collector collector;
    const size_t parsed = csv_parse(&parser, utf8.constData(), size_t(utf8.size()), onField, onRowEnd, &collector);
    csv_fini(&parser, onField, onRowEnd, &collector);
    csv_free(&parser);
    if (parsed != size_t(utf8.size()))
        return std::nullopt;
    return collector.rows;
}

} // namespace CsvRows
