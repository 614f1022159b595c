/*
 * Drives a QXmlStreamReader with the pieces of an archive's part and lets through only starts,
 * ends and text. next() moves the parser on, keeps depth_ in step and turns what it refuses into
 * the archive's fault, which also ends any later reading from that archive.
 */
#include "sheetxml.h"
#include "sheetfaults.h"

SheetXml::SheetXml(SheetArchive& archive, const QString& part) : archive_(archive), part_(part)
{
    open_ = archive_.open(part);
    xml_.setNamespaceProcessing(true);
}

bool SheetXml::refill()
{
    const QByteArray piece = archive_.nextPiece();
    if (piece.isEmpty())
        return false;
    xml_.addData(piece);
    return true;
}

bool SheetXml::next()
{
    while (open_ && !ended_ && !archive_.failed()) {
        // Before any data the parser reports a premature end, and refill() then loads the first
        // piece.
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // More to unpack: the parser waits for the next piece.
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && refill())
                continue;
            // Without a last piece the parser cannot know that nothing follows the root.
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && rooted_ && depth_ == 0 && !archive_.failed())
                ended_ = true;
            else
                archive_.fail(SheetFaults::badXml(part_));
        } else if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            archive_.fail(SheetFaults::doctype(part_));
        } else if (token == QXmlStreamReader::StartElement) {
            rooted_ = true;
            if (++depth_ > MaxDepth) {
                archive_.fail(SheetFaults::tooDeep(part_));
            } else {
                attributes_ = xml_.attributes();
                return true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Lowered before the caller sees the end: an element started at depth 3 is over once
            // depth() is 2, which is what loops over an element test.
            --depth_;
            return true;
        } else if (token == QXmlStreamReader::Characters) {
            return true;
        } else if (token == QXmlStreamReader::EndDocument) {
            ended_ = true;
        }
    }
    return false;
}

// Names are compared without their prefix, so "id" also finds "r:id". The values are those of the
// last start, even after a text or an end.
QStringView SheetXml::attribute(QStringView name) const
{
    for (const QXmlStreamAttribute& a : attributes_)
        if (a.name() == name)
            return a.value();
    return {};
}

void SheetXml::skipElement()
{
    const int depth = depth_;
    while (depth_ >= depth && next()) {
    }
}
