/*
 * Walks from chunk to chunk, reading only their headers, until the data chunk decides the answer.
 */
#include "wholewave.h"
#include <QFile>
#include <QtEndian>

namespace {
constexpr qint64 ChunkHeaderSize = 8, FormatSize = 16;
}

bool isWholeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    if (header.size() != 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;

    bool formatSeen = false;
    for (qint64 at = 12; at + ChunkHeaderSize <= file.size();) {
        if (!file.seek(at))
            return false;
        const QByteArray chunk = file.read(ChunkHeaderSize);
        if (chunk.size() != ChunkHeaderSize)
            return false;
        // Widened to 64 bits, so adding the announced size to a file position cannot overflow.
        const qint64 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const qint64 body = at + ChunkHeaderSize;
        if (body + size > file.size())
            return false; // cut off
        // The format must come before the data, because the walk ends at the data chunk.
        if (chunk.startsWith("fmt "))
            formatSeen = size >= FormatSize;
        else if (chunk.startsWith("data"))
            return formatSeen && size > 0;
        // A chunk of 5 bytes with its body at 20 is followed by the next header at 26.
        at = body + size + (size % 2); // chunks keep to even offsets
    }
    // The file ended without a data chunk.
    return false;
}
