#pragma once
// A set as the editor holds it: the header's names and every row's texts, one row a question, in
// the kind of file it came from and will be saved as. Columns the game does not know are kept as
// they stand; empty rows are not kept.
#include "csvrows.h"
#include "setheader.h"
#include <QList>
#include <QString>
#include <QStringList>

struct SetDocument {
    enum class Kind { Csv, Tsv, Xlsx, Ods };

    Kind kind = Kind::Csv;
    QStringList header;        // the names as written
    QList<QStringList> rows;   // each as wide as the header
    // How a CSV or TSV is written: its separator, a byte-order mark, CR LF.
    char separator = ';';
    bool byteOrderMark = true;
    bool crLf = true;
    // The sheets of a spreadsheet besides the first (and the rules sheet "So geht's"): saving
    // does not keep them.
    QStringList otherSheets;
    // The lines of the rows a spreadsheet places a picture in (anchored to a cell): saving keeps
    // only the pictures that "Bild" names, so these would be lost.
    QList<int> placedPictureLines;

    // A set with every known column and no question, of the kind the file name says.
    static SetDocument empty(Kind kind);
    // The kind a file name says: ".xlsx", ".ods", ".tsv", else CSV.
    static Kind kindOf(const QString& path);
    static QString suffixOf(Kind kind);

    // The header's field of a column; -1 where the header lacks it.
    int fieldOf(SetHeader::Column column) const;
    // Adds every known column the header lacks, at its end.
    void addMissingColumns();
    // Makes every row as wide as the header.
    void squareRows();
    // The rows as the checker reads them: the header as line 1, row i as line i + 2.
    QList<CsvRow> rowsToCheck() const;
    // The spreadsheet's line of a row and back.
    static int lineOf(int row) { return row + 2; }
    static int rowOf(int line) { return line - 2; }
};
