#pragma once
// One XML part of a spreadsheet's zip, read token by token while it is unpacked: never held
// whole. A document type (and so any entity) is refused, and so is nesting deeper than any
// spreadsheet writes; broken XML is a fault of the archive, and reading ends with it. Every token
// is charged to the archive's budget, and so is what the XML reader holds of a token not yet whole.
#include "setbudget.h"
#include "sheetarchive.h"
#include "sheetxmlfilter.h"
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
    SetBudget& budget() { return archive_.budget(); }
    // Ends the reading with a fault of the archive.
    void fail(const QString& fault) { archive_.fail(fault); }
    // Skips the element just started, with all it holds.
    void skipElement();
    // Reads the rest of the part when what was wanted of it is read: a part cut off or broken
    // after it is a fault all the same.
    void finish();

private:
    bool refill();
    void endOfPart();

    SheetArchive& archive_;
    QString part_;
    SheetXmlFilter filter_;
    SetBudgetHold waiting_; // the bytes handed to the reader since its last token
    qint64 waitingBytes_ = 0;
    QXmlStreamReader xml_;
    QXmlStreamAttributes attributes_; // of the element just started: the reader makes them anew on each ask
    int depth_ = 0;
    bool open_ = false;
    bool rooted_ = false;
    bool ended_ = false;
};
