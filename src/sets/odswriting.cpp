/*
 * Builds a whole .ods in memory from a set's header and rows. Two XML parts are written first, the
 * sheet and the manifest; the sheet goes from rows to cells to paragraphs, with a number stored
 * only in the round column. Then libzip packs them behind the mimetype part into a buffer of its
 * own, and the finished zip is read back from that buffer. Failure travels as empty bytes from the
 * packing up to the one public function, which turns them into a fault text.
 */
#include "setwriting.h"
#include <QXmlStreamWriter>
#include <zip.h>

namespace {

// Elements are told apart by these addresses, not by their prefixes, so each must match the format
// to the letter; the reading compares the table one.
const QString Office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString Table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString Text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString Style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString Manifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QByteArray MimeType = "application/vnd.oasis.opendocument.spreadsheet";

// A paragraph's text as the format keeps it: a space after a space, a space at the start and a
// tab as elements of their own, as XML would fold them.
void writeParagraph(QXmlStreamWriter& xml, QStringView line)
{
    xml.writeStartElement(Text, QStringLiteral("p"));
    QString run;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // The text gathered so far goes out before the element, or the order would change. With
        // two spaces between a and b, "a " is written as text, the second space as an element,
        // then "b".
        if (c == u'\t' || (c == u' ' && (i == 0 || line[i - 1] == u' '))) {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(Text, c == u'\t' ? QStringLiteral("tab") : QStringLiteral("s"));
        } else {
            run += c;
        }
    }
    xml.writeCharacters(run);
    xml.writeEndElement();
}

void writeCell(QXmlStreamWriter& xml, const QString& text, bool round)
{
    xml.writeStartElement(Table, QStringLiteral("table-cell"));
    if (text.isEmpty()) {
        xml.writeEndElement();
        return;
    }
    // Only the round column may hold numbers: there "3" is stored as a float, while "03" stays
    // text and keeps its zero. An answer such as "1984" in another column stays text too.
    if (round && SetWriting::isPlainNumber(text)) {
        xml.writeAttribute(Office, QStringLiteral("value-type"), QStringLiteral("float"));
        xml.writeAttribute(Office, QStringLiteral("value"), text);
    } else {
        xml.writeAttribute(Office, QStringLiteral("value-type"), QStringLiteral("string"));
    }
    // Each line becomes a paragraph of its own, an empty one as well: "a\n\nb" gives three, which
    // the reading joins again by line breaks.
    for (QStringView line : QStringView(text).split(u'\n'))
        writeParagraph(xml, line);
    xml.writeEndElement();
}

void writeRow(QXmlStreamWriter& xml, const QStringList& cells, int roundField, bool header)
{
    xml.writeStartElement(Table, QStringLiteral("table-row"));
    for (qsizetype f = 0; f < cells.size(); ++f) {
        if (header) {
            xml.writeStartElement(Table, QStringLiteral("table-cell"));
            // The name must be the one writeStyles gives its style, or the header loses its bold
            // type.
            xml.writeAttribute(Table, QStringLiteral("style-name"), QStringLiteral("kopf"));
            xml.writeAttribute(Office, QStringLiteral("value-type"), QStringLiteral("string"));
            writeParagraph(xml, cells[f]);
            xml.writeEndElement();
        } else {
            writeCell(xml, cells[f], f == roundField);
        }
    }
    xml.writeEndElement();
}

void writeStyles(QXmlStreamWriter& xml)
{
    xml.writeStartElement(Office, QStringLiteral("automatic-styles"));
    xml.writeStartElement(Style, QStringLiteral("style"));
    xml.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("kopf"));
    xml.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("table-cell"));
    xml.writeEmptyElement(Style, QStringLiteral("text-properties"));
    // Attributes go to the element opened last, so this must follow the empty element directly.
    xml.writeAttribute(Fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
    xml.writeEndElement();
    xml.writeEndElement();
}

QByteArray content(const SetDocument& document)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    // Declared before the root element is opened, so that they stand on it and all parts below
    // share these prefixes; otherwise the writer would make up its own.
    for (const auto& [prefix, uri] : {std::pair{"office", Office}, {"table", Table}, {"text", Text}, {"style", Style}, {"fo", Fo}})
        xml.writeNamespace(uri, QString::fromLatin1(prefix));
    xml.writeStartElement(Office, QStringLiteral("document-content"));
    xml.writeAttribute(Office, QStringLiteral("version"), QStringLiteral("1.2"));
    writeStyles(xml);
    xml.writeStartElement(Office, QStringLiteral("body"));
    xml.writeStartElement(Office, QStringLiteral("spreadsheet"));
    xml.writeStartElement(Table, QStringLiteral("table"));
    xml.writeAttribute(Table, QStringLiteral("name"), QStringLiteral("Fragen"));
    // One column element stands for as many columns as the header has fields.
    xml.writeEmptyElement(Table, QStringLiteral("table-column"));
    xml.writeAttribute(Table, QStringLiteral("number-columns-repeated"), QString::number(document.header.size()));
    const int roundField = document.fieldOf(SetHeader::Round);
    writeRow(xml, document.header, roundField, true);
    for (const QStringList& row : document.rows)
        writeRow(xml, row, roundField, false);
    // Also closes the table, the spreadsheet, the body and the root, which are still open here.
    xml.writeEndDocument();
    return bytes;
}

QByteArray manifest()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(Manifest, QStringLiteral("manifest"));
    xml.writeStartElement(Manifest, QStringLiteral("manifest"));
    xml.writeAttribute(Manifest, QStringLiteral("version"), QStringLiteral("1.2"));
    // The entry "/" stands for the package itself and carries the same type as the mimetype part.
    const std::pair<QString, QString> entries[] = {{QStringLiteral("/"), QString::fromLatin1(MimeType)},
                                                   {QStringLiteral("content.xml"), QStringLiteral("text/xml")}};
    for (const auto& [path, type] : entries) {
        xml.writeEmptyElement(Manifest, QStringLiteral("file-entry"));
        xml.writeAttribute(Manifest, QStringLiteral("full-path"), path);
        xml.writeAttribute(Manifest, QStringLiteral("media-type"), type);
    }
    xml.writeEndDocument();
    return bytes;
}

// Adds a part whose bytes the zip copies; the mimetype first and stored, as the format asks.
bool addPart(zip_t* archive, const char* name, const QByteArray& bytes, bool stored)
{
    // The last argument 0 leaves the bytes with the caller: they must live until zip_close has
    // written them, as the list held by zipped does.
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source)
        return false;
    // Once added, the source belongs to the archive; only when adding fails is it still ours to
    // free.
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return !stored || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
}

QByteArray zipped(const QList<std::pair<const char*, QByteArray>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // A failed opening does not take the buffer over, so it is freed here.
        if (buffer)
            zip_source_free(buffer);
        return {};
    }
    // zip_close gives up the archive's hold on the buffer; this second hold keeps the written zip
    // readable afterwards and is given back on each way out below.
    zip_source_keep(buffer);
    bool whole = true;
    // The first part is the one stored without compression, so the order of the list matters.
    for (qsizetype p = 0; p < parts.size() && whole; ++p)
        whole = addPart(archive, parts[p].first, parts[p].second, p == 0);
    // The parts are packed only in zip_close. After a part that could not be added it is not
    // called, and the archive is discarded unwritten.
    if (!whole || zip_close(archive) != 0) {
        if (!whole)
            zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t got = zip_source_read(buffer, bytes.data(), stat.size);
        // Cut to what was really read; an error gives empty bytes, which ods reports as a fault.
        bytes.resize(got < 0 ? 0 : qsizetype(got));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace

namespace SetWriting {

// The fault is set only on failure and left as it was otherwise; it must not be null.
QByteArray ods(const SetDocument& document, QString* fault)
{
    const QByteArray written = zipped({{"mimetype", MimeType}, {"content.xml", content(document)}, {"META-INF/manifest.xml", manifest()}});
    if (written.isEmpty())
        *fault = QStringLiteral("Die Datei ließ sich nicht schreiben.");
    return written;
}

}
