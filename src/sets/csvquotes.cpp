#include "csvquotes.h"

namespace {

struct Scanner {
    const QByteArray& in;
    const char separator;
    CsvQuotes::Prepared out;
    qsizetype at = 0;
    int line = 1;
    qsizetype rowStart = 0; // in out.bytes
    qsizetype lineFrom = -1, lineEnd = -1; // the line last looked for
    qsizetype asTypedLineEnd = -1;         // the line whose loose quotes make fields as typed

    bool isBlank(char c) const { return c == ' ' || (c == '\t' && separator != '\t'); }
    bool endsField(qsizetype i) const { return i == in.size() || in[i] == separator || in[i] == '\n'; }

    qsizetype fieldEnd(qsizetype from) const
    {
        while (!endsField(from))
            ++from;
        return from;
    }

    // The end of the line that holds position i; each line is looked for once.
    qsizetype lineEndAt(qsizetype i)
    {
        if (i < lineFrom || i > lineEnd) {
            lineFrom = i;
            lineEnd = in.indexOf('\n', i);
            lineEnd = lineEnd < 0 ? in.size() : lineEnd;
        }
        return lineEnd;
    }

    // The field opening with the quote at open; false when the quote is never closed. A quote
    // that neither doubles nor ends the field (one with text after it) is kept as typed and the
    // field read on, as LibreOffice reads it ("x"";"y" is the one text x";"y), as long as the
    // field closes on that quote's line. Else the field is the text as typed up to its separator,
    // and so is every such field after it on that line: rows never merge, and no line is looked
    // through more than once.
    bool quoted(qsizetype open)
    {
        qsizetype limit = in.size(); // after a loose quote: the end of its line
        bool loose = false;
        for (qsizetype from = open + 1;;) {
            const qsizetype close = QByteArrayView(in).first(limit).indexOf('"', from);
            if (close < 0 && loose) {
                asTypedLineEnd = limit;
                asTyped(open);
                return true;
            }
            if (close < 0)
                return false;
            if (close + 1 < in.size() && in[close + 1] == '"') {
                from = close + 2; // a doubled quote stands for one
                continue;
            }
            qsizetype after = close + 1;
            while (after < in.size() && isBlank(in[after]))
                ++after;
            if (endsField(after)) {
                if (loose)
                    requoted(open, close);
                else
                    out.bytes += QByteArrayView(in).sliced(at, after - at); // line breaks within are one row's
                at = after;
                return true;
            }
            if (!loose) {
                loose = true;
                limit = lineEndAt(close);
                if (limit == asTypedLineEnd) {
                    asTyped(open);
                    return true;
                }
            }
            from = close + 1;
        }
    }

    // The field between the quotes at open and close, its doubled quotes as one and the others as
    // typed, quoted anew for libcsv.
    void requoted(qsizetype open, qsizetype close)
    {
        QByteArray text;
        for (qsizetype i = open + 1; i < close; ++i) {
            text += in[i];
            if (in[i] == '"' && in[i + 1] == '"')
                ++i;
        }
        out.bytes += '"' + text.replace('"', "\"\"") + '"';
    }

    // Text after the closing quote: the field up to its separator is the text as typed.
    void asTyped(qsizetype open)
    {
        const qsizetype end = fieldEnd(open);
        QByteArray text = in.sliced(open, end - open);
        out.bytes += '"' + text.replace('"', "\"\"") + '"';
        at = end;
    }

    void run()
    {
        out.bytes.reserve(in.size());
        while (at < in.size()) {
            qsizetype start = at;
            while (start < in.size() && isBlank(in[start]))
                ++start;
            if (start < in.size() && in[start] == '"') {
                if (!quoted(start)) {
                    out.unclosedLine = line;
                    out.bytes.truncate(rowStart);
                    return;
                }
            } else {
                const qsizetype end = fieldEnd(at);
                out.bytes += QByteArrayView(in).sliced(at, end - at);
                at = end;
            }
            if (at < in.size()) {
                if (in[at] == '\n') {
                    ++line;
                    rowStart = out.bytes.size() + 1;
                }
                out.bytes += in[at++];
            }
        }
    }
};

} // namespace

namespace CsvQuotes {

Prepared prepared(const QByteArray& bytes, char separator)
{
    Scanner scanner{bytes, separator, {}};
    scanner.run();
    return std::move(scanner.out);
}

} // namespace CsvQuotes
