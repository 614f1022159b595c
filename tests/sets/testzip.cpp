/*
 * Builds zips for tests with libzip and returns them as bytes. A workbook is first laid out as a
 * list of parts, then goes through the general writer, which packs the parts into a file in a
 * temporary folder and reads it back before the folder goes. Finished bytes can afterwards be
 * patched so that their declared sizes differ from what they unpack to.
 */
#include "testzip.h"
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace TestZip {

QByteArray xlsx(const QByteArray& worksheet, const QByteArray& sharedStrings, const QByteArray& inWorkbook)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // This relationship and the part it points to hang on the same condition, so the workbook
    // refers to shared texts just when they are packed.
    const QByteArray sharedRel = sharedStrings.isEmpty() ? QByteArray()
                                                         : "<Relationship Id=\"rId2\" Type=\"" + rel
                                                               + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    QList<ZipPart> parts = {
        {QStringLiteral("_rels/.rels"), "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel
                                            + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"), "<workbook xmlns:r=\"" + rel + "\">" + inWorkbook
                                                + "<sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             + sharedRel + "</Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), worksheet},
    };
    if (!sharedStrings.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStrings});
    return of(parts);
}

QByteArray of(const QList<ZipPart>& parts, const char* password)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("t.zip")));
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // Empty bytes stand for a zip that could not be made, here and after a failed close.
    if (!zip)
        return {};
    for (const ZipPart& part : parts) {
        // The source keeps a pointer, not a copy, and the final 0 tells libzip not to free it: the
        // bytes in parts must live until zip_close has read them.
        zip_source_t* source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(zip, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (password && index >= 0)
            zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, password);
    }
    // Packing and writing happen in this call. When it fails the archive stays open, so
    // zip_discard has to release it.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return {};
    }
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray declaringSize(QByteArray zip, quint32 size)
{
    // Writes the size lowest byte first, as zip stores numbers: 1000, or 0x3E8, becomes E8 03 00
    // 00. The offset counts from the start of the signature.
    const auto patch = [&zip, size](const QByteArray& signature, int offset) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            for (int b = 0; b < 4; ++b)
                zip[at + offset + b] = char((size >> (8 * b)) & 0xFF);
    };
    patch(QByteArray("PK\x03\x04", 4), 22); // each part's own header
    patch(QByteArray("PK\x01\x02", 4), 24); // the zip's directory
    return zip;
}

} // namespace TestZip
