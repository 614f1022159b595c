/*
 * Turns a file's raw bytes into bytes that can be split at ASCII separators, and settles how its
 * fields are decoded afterwards. fromFile goes by a byte-order mark where there is one and walks
 * the bytes only without it. The walk in scanned also answers isUtf8, so both judge a byte by the
 * same rules. The encoding that fromFile returns has to be passed on to decoded with each field.
 */
#include "setencoding.h"
#include "windows1252.h"

namespace {

// The length of the well-formed UTF-8 sequence at p (1 to 4), or 0 where there is none.
int sequenceLength(const uchar* p, const uchar* end)
{
    const uchar lead = *p;
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80, high = 0xBF; // the second byte's range, tighter for some leads
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // encode a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would lie
        // beyond U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The length is tested first, so p[1] and the bytes after it are never read past the end. A
    // sequence cut off by the end counts as none.
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

struct Scan {
    bool multiByte = false; // a well-formed sequence of more than one byte
    bool stray = false;     // a byte that is not UTF-8
};

Scan scanned(QByteArrayView bytes)
{
    Scan scan;
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* end = p + bytes.size();
    // Once both flags are set, no later byte can change the result.
    while (p < end && !(scan.multiByte && scan.stray)) {
        const int length = sequenceLength(p, end);
        scan.multiByte = scan.multiByte || length > 1;
        scan.stray = scan.stray || length == 0;
        // A stray byte is passed alone, so a good sequence right behind it is still seen.
        p += std::max(length, 1);
    }
    return scan;
}

// Expects a code point that is no surrogate. U+20AC takes the third branch and becomes E2 82 AC.
void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// UTF-16 after its mark as UTF-8; a lone surrogate or an odd last byte becomes the byte 0xFF.
QByteArray utf16AsUtf8(QByteArrayView units, bool bigEndian)
{
    const auto* p = reinterpret_cast<const uchar*>(units.data());
    const qsizetype count = units.size() / 2;
    const auto unit = [&](qsizetype i) -> char16_t {
        return bigEndian ? char16_t(p[2 * i] << 8 | p[2 * i + 1]) : char16_t(p[2 * i + 1] << 8 | p[2 * i]);
    };
    QByteArray out;
    // Two bytes of UTF-16 become at most three of UTF-8, and a surrogate pair's four stay four.
    out.reserve(units.size() * 3 / 2);
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 1 < count && QChar::isLowSurrogate(unit(i + 1)))
            appendUtf8(out, QChar::surrogateToUcs4(u, unit(++i)));
        else if (QChar::isSurrogate(u))
            out += char(0xFF);
        else
            appendUtf8(out, u);
    }
    // FF occurs nowhere in UTF-8, so the field that holds it fails isUtf8 instead of losing the
    // byte silently.
    if (units.size() % 2)
        out += char(0xFF);
    return out;
}

} // namespace

namespace SetEncoding {

Bytes fromFile(const QByteArray& file)
{
    const QByteArrayView bytes(file);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return {utf16AsUtf8(bytes.sliced(2), bytes.startsWith("\xFE\xFF")), Encoding::Utf8, QStringLiteral("UTF-16")};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {file.mid(3), Encoding::Utf8, QStringLiteral("UTF-8")};
    const Scan scan = scanned(bytes);
    // Plain ASCII sets neither flag and counts as UTF-8. A byte E9 before a semicolon is stray and
    // makes the file Windows-1252, but a single C3 BC elsewhere keeps it UTF-8.
    const bool codePage = scan.stray && !scan.multiByte;
    return {file, codePage ? Encoding::Windows1252 : Encoding::Utf8, QStringLiteral("UTF-8")};
}

bool isUtf8(QByteArrayView bytes) { return !scanned(bytes).stray; }

QString decoded(QByteArrayView field, Encoding encoding)
{
    return encoding == Encoding::Windows1252 ? Windows1252::toUnicode(field) : QString::fromUtf8(field);
}

} // namespace SetEncoding
