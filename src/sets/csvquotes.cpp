#include "csvquotes.h"

namespace {

struct Scanner {
    const QByteArray& in;
    const char separator;
    CsvQuotes::Prepared out;
    qsizetype at = 0;
    int line = 1;
    qsizetype rowStart = 0; // in out.bytes

    bool isBlank(char c) const { return c == ' ' || (c == '\t' && separator != '\t'); }
    bool endsField(qsizetype i) const { return i == in.size() || in[i] == separator || in[i] == '\n'; }

    qsizetype fieldEnd(qsizetype from) const
    {
        while (!endsField(from))
            ++from;
        return from;
    }

    // The field opening with the quote at open; false when the quote is never closed.
    bool quoted(qsizetype open)
    {
        for (qsizetype from = open + 1;;) {
            const qsizetype close = in.indexOf('"', from);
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
                // Its line breaks are within one row: a spreadsheet counts rows, not lines.
                out.bytes += QByteArrayView(in).sliced(at, after - at);
                at = after;
            } else {
                asTyped(open);
            }
            return true;
        }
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
