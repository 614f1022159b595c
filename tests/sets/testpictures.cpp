/*
 * Makes picture bytes in memory for tests, along two paths. Ordinary pictures are painted into a
 * QImage and run through Qt's encoder into a byte array. The others are put together from literal
 * bytes, a PNG chunk by chunk, so that its header can claim a size its data need not back.
 */
#include "testpictures.h"
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>

namespace {

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero when it is not, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 n)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(n, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    // The length counts the data alone, the checksum covers type and data: IEND declares length 0
    // and still carries the CRC of its four letters.
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

QByteArray encoded(const QImage& image, const char* kind, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

} // namespace

namespace TestPictures {

QByteArray sound(const char* kind, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x60, 0xC0));
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(0xF0, 0xA0, 0x20));
    return encoded(image, kind);
}

QByteArray noisyPng(qint64 bytes)
{
    // Random colours hardly compress, so three bytes a pixel come near the size asked for: 30000
    // bytes give a side of 100.
    const int side = int(std::sqrt(double(bytes) / 3.0));
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return encoded(image, "png");
}

QByteArray declaredPng(quint32 width, quint32 height, bool withRows)
{
    QByteArray header = bigEndian(width) + bigEndian(height);
    header += QByteArray::fromHex("0100000000"); // one bit, grey, deflate, no filter, no interlace
    // Every row a filter byte and width / 8 zero bytes; qCompress puts the length before zlib's stream.
    const qint64 rowBytes = 1 + (qint64(width) + 7) / 8;
    // A width of 9 gives rows of 3 bytes: the filter byte and two for the pixels, rounded up.
    // Without rows a single row is packed, however tall the header says the picture is.
    const QByteArray raw(withRows ? rowBytes * height : rowBytes, '\0');
    const QByteArray data = qCompress(raw, 9).mid(4);
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", {});
}

// A GIF of one white pixel, as a GIF89a file holds it.
QByteArray gif()
{
    return QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
}

QByteArray svg()
{
    return "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
           "<rect width=\"64\" height=\"64\" fill=\"red\"/></svg>";
}

}
