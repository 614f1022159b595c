#include "sheetmerges.h"
#include <algorithm>
#include <optional>

namespace {

constexpr qint64 FarBeyond = qint64(1) << 40;

struct CellName {
    qint64 line = 0;   // 1 is the first row
    qint64 column = 0; // 0 is "A"
};

// "C12" → row 12, column 2; nothing when it is no cell's name.
std::optional<CellName> cellNamed(QStringView name)
{
    CellName cell;
    qsizetype i = 0;
    for (; i < name.size() && name[i] >= u'A' && name[i] <= u'Z'; ++i)
        cell.column = std::min(cell.column * 26 + (name[i].unicode() - u'A' + 1), FarBeyond);
    const qsizetype letters = i;
    for (; i < name.size() && name[i] >= u'0' && name[i] <= u'9'; ++i)
        cell.line = std::min(cell.line * 10 + (name[i].unicode() - u'0'), FarBeyond);
    if (letters == 0 || i == letters || i != name.size() || cell.line == 0)
        return std::nullopt;
    --cell.column;
    return cell;
}

} // namespace

bool SheetMerges::add(QStringView reference)
{
    const qsizetype colon = reference.indexOf(u':');
    if (colon < 0)
        return true; // one cell covers nothing
    const std::optional<CellName> first = cellNamed(reference.first(colon));
    const std::optional<CellName> last = cellNamed(reference.sliced(colon + 1));
    if (!first || !last || (first->line == last->line && first->column == last->column))
        return true;
    if (merges_.size() >= std::size_t(MaxMerges))
        return false;
    merges_.push_back({std::min(first->line, last->line), std::max(first->line, last->line),
                       std::min(first->column, last->column), std::max(first->column, last->column)});
    return true;
}

// Column by column: the lines each merge covers in it, then one pass down the rows.
void SheetMerges::clearCovered(QList<CsvRow>& rows, qint64 columns) const
{
    std::vector<std::pair<qint64, qint64>> spans; // first and last line covered
    for (qint64 column = 0; column < columns && !merges_.empty(); ++column) {
        spans.clear();
        for (const Merge& m : merges_)
            if (m.firstColumn <= column && column <= m.lastColumn)
                spans.emplace_back(column == m.firstColumn ? m.firstLine + 1 : m.firstLine, m.lastLine);
        std::sort(spans.begin(), spans.end());
        std::size_t next = 0;
        qint64 reach = 0; // the last line covered by a span that began at or above the row
        for (CsvRow& row : rows) {
            while (next < spans.size() && spans[next].first <= row.line)
                reach = std::max(reach, spans[next++].second);
            if (reach >= row.line && column < row.fields.size())
                row.fields[column].clear();
        }
    }
}
