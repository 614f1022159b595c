/*
 * Turns a set's file into a document to edit and back. Loading goes from the path through the
 * bytes to rows, of which the first that is not empty becomes the header; a spreadsheet is known
 * by its content, and a text file is also asked for its separator, mark and line ends. A step that
 * fails hands back a Loaded with its fault and an untouched document. Saving makes all the bytes
 * first and opens the path only then.
 */
#include "setdocumentfile.h"
#include "setchecker.h"
#include "setencoding.h"
#include "setwriting.h"
#include "sheetnames.h"
#include "sheetrows.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using Kind = SetDocument::Kind;

QString rulesSheet() { return QStringLiteral("So geht's"); }

// How the CSV was written, so that it is saved the same way.
void takeConventions(SetDocument& document, const QByteArray& bytes)
{
    const SetEncoding::Bytes text = SetEncoding::fromFile(bytes);
    // A file in UTF-16 or Windows-1252 is saved as UTF-8 with its mark, as spreadsheets open it.
    document.byteOrderMark = bytes.startsWith("\xEF\xBB\xBF") || text.written != QLatin1String("UTF-8")
                             || text.encoding != SetEncoding::Encoding::Utf8;
    const qsizetype lineEnd = text.bytes.indexOf('\n');
    // The first line end speaks for the whole file: in "a;b\r\n" the LF is at 4 and a CR at 3, so
    // CR LF is kept. A file without a line end gets CR LF.
    document.crLf = lineEnd < 0 || (lineEnd > 0 && text.bytes.at(lineEnd - 1) == '\r');
    document.separator = CsvRows::separatorOfFile(bytes).value_or(document.kind == Kind::Tsv ? '\t' : ';');
}

SetDocumentFile::Loaded fromRows(const QList<CsvRow>& rows, Kind kind)
{
    SetDocumentFile::Loaded loaded;
    loaded.document.kind = kind;
    for (const CsvRow& row : rows) {
        if (CsvRows::isEmpty(row.fields))
            continue;
        if (loaded.document.header.isEmpty())
            loaded.document.header = row.fields;
        else
            loaded.document.rows << row.fields;
    }
    // This also squares the rows, which may differ in width as read.
    loaded.document.addMissingColumns();
    return loaded;
}

SetDocumentFile::Loaded refused(const QString& fault)
{
    SetDocumentFile::Loaded loaded;
    loaded.fault = fault;
    return loaded;
}

} // namespace

namespace SetDocumentFile {

// The content outranks the kind passed in, which only decides between TSV and CSV once the bytes
// are no spreadsheet: plain text in a file named .xlsx opens as CSV.
Loaded fromBytes(const QByteArray& bytes, Kind kind)
{
    if (bytes.size() > SetChecker::MaxBytes)
        return refused(SetChecker::tooLarge());
    if (SheetRows::isSheetFile(bytes)) {
        const SheetRows::Read read = SheetRows::read(bytes);
        if (!read.fault.isEmpty())
            return refused(read.fault);
        const QString suffix = SheetRows::suffixOf(bytes);
        Loaded loaded = fromRows(read.rows, suffix == QLatin1String("ods") ? Kind::Ods : Kind::Xlsx);
        const QStringList sheets = SheetNames::of(bytes);
        for (qsizetype s = 1; s < sheets.size(); ++s)
            if (sheets[s] != rulesSheet())
                loaded.document.otherSheets << sheets[s];
        // A line with two pictures is listed once.
        for (const SheetPicture& picture : read.pictures)
            if (!loaded.document.placedPictureLines.contains(picture.line))
                loaded.document.placedPictureLines << picture.line;
        std::sort(loaded.document.placedPictureLines.begin(), loaded.document.placedPictureLines.end());
        return loaded;
    }
    const std::optional<QList<CsvRow>> rows = CsvRows::read(bytes);
    if (!rows)
        return refused(SetChecker::noTable());
    Loaded loaded = fromRows(*rows, kind == Kind::Tsv ? Kind::Tsv : Kind::Csv);
    // Needs the kind that fromRows has set: where no separator is found, it decides between tab
    // and semicolon.
    takeConventions(loaded.document, bytes);
    return loaded;
}

Loaded load(const QString& path)
{
    const QFileInfo info(path);
    // isFile follows a link and would accept one that leads to a file, so links are asked for
    // separately.
    if (info.isSymLink() || !info.isFile())
        return refused(QStringLiteral("Die Datei ist keine gewöhnliche Datei und wird darum nicht gelesen."));
    if (info.size() > SetChecker::MaxBytes)
        return refused(SetChecker::tooLarge());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("Die Datei lässt sich nicht lesen."));
    // One byte more than allowed: a file that grew since its size was asked is then refused by
    // fromBytes as too large, not cut short unnoticed.
    return fromBytes(file.read(SetChecker::MaxBytes + 1), SetDocument::kindOf(path));
}

QByteArray bytes(const SetDocument& document, QString* fault)
{
    switch (document.kind) {
    case Kind::Xlsx: return SetWriting::xlsx(document, fault);
    case Kind::Ods: return SetWriting::ods(document, fault);
    case Kind::Csv:
    case Kind::Tsv: break;
    }
    return SetWriting::csv(document);
}

QString save(const SetDocument& document, const QString& path)
{
    QString fault;
    const QByteArray content = bytes(document, &fault);
    // Only the spreadsheet writers are given the fault to fill, so an empty CSV needs the general
    // words.
    if (content.isEmpty())
        return fault.isEmpty() ? QStringLiteral("Die Datei ließ sich nicht schreiben.") : fault;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden.").arg(QFileInfo(path).absolutePath());
    // Until commit the content lies in a temporary file; after a short write commit is not reached
    // and the old file stays.
    if (file.write(content) != content.size() || !file.commit())
        return QStringLiteral("Die Datei ließ sich nicht ganz schreiben: %1").arg(file.errorString());
    return QString();
}

}
