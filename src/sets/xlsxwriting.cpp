/*
 * Turns a SetDocument into the bytes of an .xlsx workbook: the sheet "Fragen" with its header and
 * rows, then the rules sheet. xlsx lets libxlsxwriter write to a temporary file and returns what
 * it holds; fill goes through the sheet field by field and hands known columns to guardColumn and
 * the cells below the header to writeCell. The workbook reaches the disk in workbook_close, so
 * both sheets must be complete before that call.
 */
#include "setwriting.h"
#include "xlsxtemplate.h"
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

// Widths count characters of the default font. A field the header does not know has no place here;
// fill gives it 20 itself.
double widthOf(int column)
{
    switch (SetHeader::Column(column)) {
    case SetHeader::Round: return 8;
    case SetHeader::Category: return 18;
    case SetHeader::Question: return 50;
    default: return 20;
    }
}

// As the template: Runde only a whole number 1 to 20, each text warned of beyond what always fits.
void guardColumn(lxw_worksheet* sheet, lxw_col_t field, int column, lxw_row_t lastRow)
{
    lxw_data_validation v{};
    v.ignore_blank = LXW_VALIDATION_ON;
    v.show_error = LXW_VALIDATION_ON;
    if (column == SetHeader::Round) {
        v.validate = LXW_VALIDATION_TYPE_INTEGER;
        v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        v.minimum_number = 1;
        v.maximum_number = 20;
        v.error_title = const_cast<char*>("Keine Runde");
        v.error_message = const_cast<char*>("Runde ist eine ganze Zahl von 1 bis 20.");
        v.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
    } else {
        const int most = column == SetHeader::Question   ? XlsxTemplate::MaxQuestion
                         : column == SetHeader::Category ? XlsxTemplate::MaxCategory
                                                         : XlsxTemplate::MaxAnswer;
        v.validate = LXW_VALIDATION_TYPE_LENGTH;
        v.criteria = LXW_VALIDATION_CRITERIA_LESS_THAN_OR_EQUAL_TO;
        v.value_number = most;
        v.error_title = const_cast<char*>("Passt vielleicht nicht");
        v.error_message = const_cast<char*>("Ein längerer Text passt nur mit schmalen Buchstaben: Kolibrix sagt, wie viele Zeichen passen.");
        v.error_type = LXW_VALIDATION_ERROR_TYPE_WARNING;
    }
    // Row 0 is the header, so the guard starts at row 1. It checks what is typed later, not what
    // is written here: a longer text from the document goes in uncut.
    worksheet_data_validation_range(sheet, 1, field, lastRow, field, &v);
}

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t field, const QString& text, bool round, lxw_format* wrapped)
{
    if (text.isEmpty())
        return;
    // A round becomes a real number, as the whole-number rule expects; what isPlainNumber refuses
    // stays text.
    if (round && SetWriting::isPlainNumber(text)) {
        worksheet_write_number(sheet, row, field, text.toDouble(), nullptr);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    worksheet_write_string(sheet, row, field, utf8.constData(), text.contains(u'\n') ? wrapped : nullptr);
}

void fill(lxw_workbook* book, const SetDocument& document)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Fragen");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* wrapped = workbook_add_format(book);
    format_set_text_wrap(wrapped);
    const SetHeader header = SetHeader::read(document.header);
    // Data row r lands in sheet row r + 1, so the last one is rows.size(). With 12 rows the guards
    // still reach row 5000, ready for additions; with 6000 they reach row 6000.
    const lxw_row_t lastRow = lxw_row_t(std::max<qsizetype>(document.rows.size(), 5000));
    for (lxw_col_t f = 0; f < lxw_col_t(document.header.size()); ++f) {
        // header.field is indexed by known column and holds a field's index; the search turns that
        // round. If field[2] is 0, f = 0 gives column 2. A field not found is still written, but
        // unguarded.
        const auto known = std::find(header.field.begin(), header.field.end(), int(f));
        const int column = known == header.field.end() ? -1 : int(known - header.field.begin());
        worksheet_set_column(sheet, f, f, column >= 0 ? widthOf(column) : 20, nullptr);
        worksheet_write_string(sheet, 0, f, document.header[f].toUtf8().constData(), bold);
        if (column >= 0)
            guardColumn(sheet, f, column, lastRow);
        for (lxw_row_t r = 0; r < lxw_row_t(document.rows.size()); ++r)
            writeCell(sheet, r + 1, f, document.rows[r].value(f), column == SetHeader::Round, wrapped);
    }
    worksheet_freeze_panes(sheet, 1, 0);
}

} // namespace

namespace SetWriting {

QByteArray xlsx(const SetDocument& document, QString* fault)
{
    // The library writes to a name: a file of our own, read back and then removed.
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/kolibrix-set-XXXXXX.xlsx"));
    if (!temporary.open()) {
        *fault = QStringLiteral("Für die Datei ist kein Platz frei.");
        return {};
    }
    const QByteArray name = QFile::encodeName(temporary.fileName());
    lxw_workbook* book = workbook_new(name.constData());
    if (!book) {
        *fault = QStringLiteral("Die Datei ließ sich nicht schreiben.");
        return {};
    }
    fill(book, document);
    XlsxTemplate::addRules(book);
    // workbook_close frees the workbook even when it fails, so book must not be used or closed
    // again.
    if (workbook_close(book) != LXW_NO_ERROR) {
        *fault = QStringLiteral("Die Datei ließ sich nicht schreiben.");
        return {};
    }
    temporary.seek(0);
    QFile written(temporary.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

}
