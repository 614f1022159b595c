#pragma once
// The encoding of a set's file, found from its bytes: UTF-16 by its byte-order mark (Excel's
// "Unicode-Text"), UTF-8 with or without a mark, and Windows-1252 only for a file without a
// single multi-byte UTF-8 sequence (an old Excel's CSV). A file that mixes UTF-8 with bytes
// that are not UTF-8 stays UTF-8, and its fields with such bytes are faults: nothing is guessed.
#include <QByteArray>
#include <QString>

namespace SetEncoding {

enum class Encoding { Utf8, Windows1252 };

struct Bytes {
    QByteArray bytes;     // in the encoding below, without a byte-order mark; UTF-16 as UTF-8
    Encoding encoding = Encoding::Utf8;
    QString written;      // how the file was written, for a fault: "UTF-8" or "UTF-16"
};

// The bytes to split into rows. Separators, quotes and line breaks are then the same bytes in
// either encoding. A broken UTF-16 unit becomes a byte that is not UTF-8.
Bytes fromFile(const QByteArray& file);
// Whether the bytes are whole UTF-8: no stray byte, no overlong form, no surrogate.
bool isUtf8(QByteArrayView bytes);
// The text of a field; a byte that is not UTF-8 shows as "�".
QString decoded(QByteArrayView field, Encoding encoding);

}
