#pragma once
// The pieces of a spreadsheet's XML part as they are unpacked, with its comments, processing
// instructions and CDATA sections dealt with in one pass over the bytes: comments and
// instructions are dropped (no spreadsheet's cell is in one), a CDATA section becomes the text it
// holds, escaped. The XML reader would read such a mark again from its start each time another
// piece of the part arrives, so that one comment of 8 MB cost seconds.
#include <QByteArray>

class SheetXmlFilter {
public:
    // The piece's bytes as the XML reader is to see them; a mark cut between two pieces is
    // finished with the next.
    QByteArray filtered(QByteArrayView piece);
    // What the last piece left: the part has ended.
    QByteArray rest();
    // A comment, instruction or section opened and never closed: the part is cut off.
    bool unfinished() const { return state_ != State::Text; }

private:
    enum class State { Text, Comment, Instruction, Data };
    qsizetype text(QByteArrayView in, qsizetype from, QByteArray& out);
    qsizetype skipTo(QByteArrayView in, qsizetype from, QByteArrayView end, QByteArray* escapedTo);

    State state_ = State::Text;
    QByteArray carry_; // the last piece's end, which may begin or end a mark
};
