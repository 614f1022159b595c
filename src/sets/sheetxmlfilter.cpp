#include "sheetxmlfilter.h"

namespace {
const QByteArrayView CommentStart = "<!--";
const QByteArrayView DataStart = "<![CDATA[";

void appendEscaped(QByteArray& out, QByteArrayView text)
{
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
}
}

QByteArray SheetXmlFilter::filtered(QByteArrayView piece)
{
    const QByteArray in = carry_ + piece.toByteArray();
    carry_.clear();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype at = 0; at < in.size() && carry_.isEmpty();) {
        switch (state_) {
        case State::Text: at = text(in, at, out); break;
        case State::Comment: at = skipTo(in, at, "-->", nullptr); break;
        case State::Instruction: at = skipTo(in, at, "?>", nullptr); break;
        case State::Data: at = skipTo(in, at, "]]>", &out); break;
        }
    }
    return out;
}

// Bytes held back inside a mark never closed belong to it: the part is cut off there.
QByteArray SheetXmlFilter::rest()
{
    const QByteArray rest = std::exchange(carry_, QByteArray());
    return state_ == State::Text ? rest : QByteArray();
}

// Text and elements up to the next mark, which it opens; returns where reading goes on.
qsizetype SheetXmlFilter::text(QByteArrayView in, qsizetype from, QByteArray& out)
{
    const qsizetype open = in.indexOf('<', from);
    if (open < 0) {
        out += in.sliced(from);
        return in.size();
    }
    out += in.sliced(from, open - from);
    const QByteArrayView rest = in.sliced(open);
    if (rest.size() < 2 || (rest.size() < DataStart.size() && (DataStart.startsWith(rest) || CommentStart.startsWith(rest)))) {
        carry_ = rest.toByteArray(); // too little to tell: the next piece tells
        return in.size();
    }
    if (rest[1] == '?') {
        state_ = State::Instruction;
        return open + 2;
    }
    if (rest.startsWith(CommentStart)) {
        state_ = State::Comment;
        return open + CommentStart.size();
    }
    if (rest.startsWith(DataStart)) {
        state_ = State::Data;
        return open + DataStart.size();
    }
    out += '<';
    return open + 1;
}

// Through the mark's end, its bytes escaped to escapedTo when given, else dropped. At the piece's
// end the last bytes wait, as they may begin the end.
qsizetype SheetXmlFilter::skipTo(QByteArrayView in, qsizetype from, QByteArrayView end, QByteArray* escapedTo)
{
    const qsizetype found = in.indexOf(end, from);
    const qsizetype stop = found >= 0 ? found : std::max(from, in.size() - (end.size() - 1));
    if (escapedTo)
        appendEscaped(*escapedTo, in.sliced(from, stop - from));
    if (found >= 0) {
        state_ = State::Text;
        return found + end.size();
    }
    carry_ = in.sliced(stop).toByteArray();
    return in.size();
}
