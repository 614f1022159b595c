#pragma once
// One XML part of a spreadsheet's zip, read token by token while it is unpacked: never held
// whole. A document type (and so any entity) is refused, and so is nesting deeper than any
// spreadsheet writes; broken XML is a fault of the archive, and reading ends with it.
#include "sheetarchive.h"
#include <QXmlStreamReader>

class SheetXml {
public:
    static constexpr int MaxDepth = 64;

    // Opens the part; when it cannot be opened, next() ends at once.
    SheetXml(SheetArchive& archive, const QString& part);

    // The next start or end of an element or the next text; false at the end or on a fault.
    bool next();
    const QXmlStreamReader& xml() const { return xml_; }
    bool isStart() const { return xml_.isStartElement(); }
    bool isEnd() const { return xml_.isEndElement(); }
    bool isText() const { return xml_.isCharacters(); }
    bool isStart(QStringView name) const { return isStart() && xml_.name() == name; }
    bool isEnd(QStringView name) const { return isEnd() && xml_.name() == name; }
    QStringView attribute(QStringView name) const;
    int depth() const { return depth_; }
    // Ends the reading with a fault of the archive.
    void fail(const QString& fault) { archive_.fail(fault); }
    // Skips the element just started, with all it holds.
    void skipElement();

private:
    bool refill();

    SheetArchive& archive_;
    QString part_;
    QXmlStreamReader xml_;
    QXmlStreamAttributes attributes_; // of the element just started: the reader makes them anew on each ask
    int depth_ = 0;
    bool open_ = false;
    bool rooted_ = false;
    bool ended_ = false;
};
