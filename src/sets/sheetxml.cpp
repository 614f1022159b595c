#include "sheetxml.h"
#include "sheetfaults.h"

SheetXml::SheetXml(SheetArchive& archive, const QString& part) : archive_(archive), part_(part), waiting_(archive.budget())
{
    open_ = archive_.open(part);
    xml_.setNamespaceProcessing(true);
}

bool SheetXml::refill()
{
    const QByteArray piece = archive_.nextPiece();
    if (piece.isEmpty()) {
        const QByteArray rest = filter_.rest();
        if (filter_.unfinished() && !archive_.failed())
            archive_.fail(SheetFaults::badXml(part_));
        if (!rest.isEmpty())
            xml_.addData(rest);
        return !rest.isEmpty();
    }
    const QByteArray filtered = filter_.filtered(piece);
    // The reader keeps a token's bytes, and its text twice as wide, until the token is whole.
    waitingBytes_ += 3 * filtered.size();
    if (!waiting_.resize(waitingBytes_)) {
        archive_.fail(SetBudget::fault());
        return false;
    }
    xml_.addData(filtered);
    return true;
}

bool SheetXml::next()
{
    while (open_ && !ended_ && !archive_.failed()) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token != QXmlStreamReader::Invalid) {
            waitingBytes_ = 0;
            waiting_.resize(0);
            if (!archive_.spend(1 + (token == QXmlStreamReader::Characters ? xml_.text().size() : 0)))
                break;
        }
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
            --depth_;
            return true;
        } else if (token == QXmlStreamReader::Characters) {
            return true;
        } else if (token == QXmlStreamReader::EndDocument) {
            ended_ = true;
            endOfPart();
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

// The reader ends with the root element: what follows it in the part is only looked through, so
// that a mark after it that is never closed tells the part cut off as well.
void SheetXml::endOfPart()
{
    for (QByteArray piece = archive_.nextPiece(); !piece.isEmpty(); piece = archive_.nextPiece())
        filter_.filtered(piece);
    if (filter_.unfinished())
        archive_.fail(SheetFaults::badXml(part_));
}

void SheetXml::finish()
{
    while (next()) {
    }
}

void SheetXml::skipElement()
{
    const int depth = depth_;
    while (depth_ >= depth && next()) {
    }
}
