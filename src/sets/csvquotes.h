#pragma once
// Quotes as spreadsheets read them, made plain for libcsv. libcsv reads a quote inside a field
// that did not open with one as a plain character, as spreadsheets do. But a field that opens
// with a quote and has more text after its closing quote ("Faust" ist von wem?) makes libcsv
// read on in quotes, through separators and line breaks, until some later quote: rows merge
// without a word. And a quote never closed swallows the rest of the file. None of libcsv's
// options (its strict mode refuses the plain quotes too) reads such a file as a spreadsheet
// does, so the bytes are looked through once before: such a field is read as typed (quoted
// anew for libcsv), and a quote never closed ends the reading at its row.
#include <QByteArray>

namespace CsvQuotes {

struct Prepared {
    QByteArray bytes;     // what libcsv reads: the rows before a quote never closed
    int unclosedLine = 0; // the row where a quote that is never closed opens, as a spreadsheet counts
};

// bytes: rows ended by LF alone.
Prepared prepared(const QByteArray& bytes, char separator);

}
