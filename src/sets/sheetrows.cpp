/*
 * Tells a spreadsheet's kind and has the matching reader turn it into rows and pictures. The first
 * bytes part a zip from a compound file; the names of the zip's parts then choose the reader.
 * Readers report their faults through the archive, so it is asked again after them, and a fault
 * drops everything read so far.
 */
#include "sheetrows.h"
#include "odsrows.h"
#include "setbudget.h"
#include "sheetarchive.h"
#include "sheetfaults.h"
#include "xlsxrows.h"

namespace {

// The second mark begins a zip without entries, which holds nothing but its end record.
bool isZip(const QByteArray& bytes) { return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"); }

bool isCompoundFile(const QByteArray& bytes) { return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"); }

bool isOds(const SheetArchive& archive)
{
    return archive.has(QStringLiteral("content.xml")) || archive.has(QStringLiteral("mimetype"));
}

bool isXlsx(const SheetArchive& archive)
{
    return archive.has(QStringLiteral("_rels/.rels")) || archive.has(QStringLiteral("xl/workbook.xml"));
}

// Excel keeps a file saved with a password in a compound file with a stream of this name.
bool holdsEncryptionInfo(const QByteArray& bytes)
{
    // The name is sought in UTF-16: 14 letters of 2 bytes each make 28 bytes.
    return bytes.contains(QByteArray::fromRawData(reinterpret_cast<const char*>(u"EncryptionInfo"), 28));
}

} // namespace

namespace SheetRows {

bool isSheetFile(const QByteArray& bytes) { return isZip(bytes) || isCompoundFile(bytes); }

Read read(const QByteArray& bytes)
{
    SetBudget budget;
    return read(bytes, budget);
}

Read read(const QByteArray& bytes, SetBudget& budget)
{
    if (isCompoundFile(bytes))
        return {{}, holdsEncryptionInfo(bytes) ? SheetFaults::password() : SheetFaults::notATable()};
    SheetArchive archive(bytes, budget);
    QList<CsvRow> rows;
    QList<SheetPicture> pictures;
    if (archive.failed())
        return {{}, archive.fault()};
    if (isOds(archive))
        rows = OdsRows::read(archive, &pictures);
    else if (isXlsx(archive))
        rows = XlsxRows::read(archive, &pictures);
    else
        archive.fail(SheetFaults::notATable());
    if (archive.failed())
        return {{}, archive.fault()};
    return {rows, QString(), pictures};
}

QString suffixOf(const QByteArray& bytes)
{
    if (!isZip(bytes))
        return QString();
    // Only names are looked up here, no part is unpacked. In a zip that cannot be opened no name
    // is found, so the suffix is empty.
    const SheetArchive archive(bytes);
    if (isOds(archive))
        return QStringLiteral("ods");
    return isXlsx(archive) ? QStringLiteral("xlsx") : QString();
}

} // namespace SheetRows
