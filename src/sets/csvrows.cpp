#include "csvrows.h"
#include "csvquotes.h"
#include "setbudget.h"
#include "setchecker.h"
#include "setencoding.h"
#include "settext.h"
#include <csv.h>
#include <algorithm>
#include <array>
#include <limits>

namespace {

using SetEncoding::Encoding;

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '"' || c == ';' || c == ','; }

// The header's own line: the first line with anything in it but blanks, separators and quotes.
QByteArrayView headerLine(QByteArrayView text)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        if (!std::all_of(line.begin(), line.end(), isBlankByte))
            return line;
        start = end + 1;
    }
    return {};
}

int knownColumns(QByteArrayView header, char separator)
{
    int known = 0;
    for (qsizetype start = 0; start <= header.size();) {
        qsizetype end = header.indexOf(separator, start);
        if (end < 0)
            end = header.size();
        QByteArrayView name = header.sliced(start, end - start).trimmed();
        if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
            name = name.sliced(1, name.size() - 2);
        known += name.size() <= 40 && CsvRows::isColumnName(QString::fromUtf8(name)) ? 1 : 0;
        start = end + 1;
    }
    return known;
}

// The separator that gives the header the most known columns; none when none gives any.
std::optional<char> separatorOf(QByteArrayView text)
{
    const QByteArrayView header = headerLine(text);
    std::optional<char> best;
    int most = 0;
    for (char candidate : {';', ',', '\t'}) {
        const int known = knownColumns(header, candidate);
        if (known > most) {
            most = known;
            best = candidate;
        }
    }
    return best;
}

struct Collector {
    Encoding encoding;
    int maxRows;
    SetBudget& budget;
    SetBudgetHold held{budget}; // the kept rows' texts and the current row's
    qint64 heldBytes = 0;
    qint64 rowBytes = 0;
    CsvTable table;
    CsvRow row{1, {}, 0};
    bool hasText = false; // the row holds something, in a field kept or not
    bool stray = false;   // the row holds bytes that are not UTF-8

    // The header's fields are kept up to MaxFields, a row's as far as the header's go.
    qsizetype kept() const { return table.rows.isEmpty() ? CsvRows::MaxFields : table.rows.first().fields.size(); }
};

void onField(void* data, size_t length, void* collector)
{
    auto* c = static_cast<Collector*>(collector);
    if (c->table.rows.size() >= c->maxRows || !c->budget.spend(qint64(length) + 1))
        return;
    const QByteArrayView bytes(static_cast<const char*>(data), qsizetype(length));
    const bool keep = c->row.fields.size() < c->kept();
    if (keep || !c->hasText) {
        c->stray = c->stray || (c->encoding == Encoding::Utf8 && !SetEncoding::isUtf8(bytes));
        const QString text = SetText::bounded(SetEncoding::decoded(bytes, c->encoding), SetChecker::MaxTextLength);
        c->hasText = c->hasText || !SetText::isBlank(text);
        if (keep) {
            c->row.fields.append(text);
            c->rowBytes += 2 * text.size() + 32;
            c->held.resize(c->heldBytes + c->rowBytes);
        }
    }
    if (!keep)
        ++c->row.moreFields;
}

// Each record is one spreadsheet row, also an empty one, also one whose quotes hold line breaks.
void onRowEnd(int, void* collector)
{
    auto* c = static_cast<Collector*>(collector);
    const int line = c->row.line;
    if (c->hasText && c->table.rows.size() < c->maxRows) {
        if (c->stray)
            c->table.strayLines.append(line);
        c->table.rows.append(std::move(c->row));
        c->row = {};
        c->heldBytes += c->rowBytes;
    }
    c->rowBytes = 0;
    c->row.fields.clear(); // an empty row's room is kept for the next: millions of them cost little
    c->row.moreFields = 0;
    c->row.line = line + 1;
    c->hasText = c->stray = false;
}

// CR LF and a lone CR each end a row as LF does; else a CR LF would count as two rows.
QByteArray withLineFeeds(QByteArray bytes)
{
    return bytes.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

namespace CsvRows {

bool isColumnName(const QString& name)
{
    static const std::array<QString, 9> names = {
        QStringLiteral("runde"), QStringLiteral("kategorie"), QStringLiteral("frage"), QStringLiteral("richtig"),
        QStringLiteral("falsch 1"), QStringLiteral("falsch 2"), QStringLiteral("falsch 3"), QStringLiteral("bild"),
        QStringLiteral("bildtext")};
    const QString key = name.simplified().toLower();
    return std::find(names.begin(), names.end(), key) != names.end();
}

bool isEmpty(const QStringList& fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const QString& field) { return SetText::isBlank(field); });
}

std::optional<CsvTable> readTable(const QByteArray& file, int maxRows)
{
    SetBudget budget;
    return readTable(file, maxRows, budget);
}

std::optional<CsvTable> readTable(const QByteArray& file, int maxRows, SetBudget& budget)
{
    // Each pass over the bytes is charged; the copies are held until they go. A NUL byte is read
    // as the character it stands for, and the checker tells it with its row.
    budget.spend(file.size());
    SetEncoding::Bytes text = SetEncoding::fromFile(file);
    SetBudgetHold copy(budget, text.bytes.size());
    if (!budget.spend(3 * text.bytes.size()))
        return std::nullopt;
    text.bytes = withLineFeeds(std::move(text.bytes));
    const std::optional<char> separator = separatorOf(text.bytes);
    if (!separator)
        return std::nullopt;
    const CsvQuotes::Prepared prepared = CsvQuotes::prepared(text.bytes, *separator);
    SetBudgetHold preparedCopy(budget, 2 * prepared.bytes.size()); // and libcsv's field buffer as large
    text.bytes.clear();
    copy.resize(0);
    if (!budget.spend(prepared.bytes.size()))
        return std::nullopt;
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0)
        return std::nullopt;
    csv_set_delim(&parser, static_cast<unsigned char>(*separator));
    // libcsv grows a field's buffer by this much at a time, copying it each time: by its small
    // default a cell of a megabyte takes minutes. A field is never longer than the file.
    csv_set_blk_size(&parser, std::max<size_t>(prepared.bytes.size(), 128));
    Collector collector{text.encoding, maxRows, budget};
    // In pieces, so that a spent budget or a stopped check ends the reading between two.
    const size_t size = size_t(prepared.bytes.size());
    constexpr size_t Piece = 64 * 1024;
    size_t parsed = 0;
    while (parsed < size && !budget.exceeded()) {
        const size_t length = std::min(Piece, size - parsed);
        const size_t now = csv_parse(&parser, prepared.bytes.constData() + parsed, length, onField, onRowEnd, &collector);
        parsed += now;
        if (now != length)
            break;
    }
    if (!budget.exceeded())
        csv_fini(&parser, onField, onRowEnd, &collector);
    csv_free(&parser);
    if (parsed != size || budget.exceeded())
        return std::nullopt;
    collector.table.written = text.written;
    collector.table.unclosedLine = prepared.unclosedLine;
    return std::move(collector.table);
}

std::optional<QList<CsvRow>> read(const QByteArray& bytes)
{
    std::optional<CsvTable> table = readTable(bytes, std::numeric_limits<int>::max());
    if (!table)
        return std::nullopt;
    return std::move(table->rows);
}

std::optional<char> separatorOfFile(const QByteArray& file)
{
    return separatorOf(withLineFeeds(SetEncoding::fromFile(file).bytes));
}

} // namespace CsvRows
