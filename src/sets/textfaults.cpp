#include "textfaults.h"
#include "settext.h"

namespace {

enum class FaultKind { Sound, Control, HalfPair, Direction };

bool isControlCharacter(char32_t c) { return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F); }

// The embeddings and overrides (U+202A to U+202E) and the isolates (U+2066 to U+2069).
bool isDirectionControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

FaultKind faultKind(char32_t c)
{
    if (isControlCharacter(c))
        return FaultKind::Control;
    if (QChar::isSurrogate(c))
        return FaultKind::HalfPair;
    return isDirectionControl(c) ? FaultKind::Direction : FaultKind::Sound;
}

QString described(FaultKind kind, qsizetype number, char32_t c)
{
    const QString code = QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    const QString what = kind == FaultKind::Control    ? QStringLiteral("ein Steuerzeichen")
                         : kind == FaultKind::HalfPair ? QStringLiteral("ein unvollständiges Zeichen")
                                                  : QStringLiteral("eine Umschaltung der Schreibrichtung");
    return QStringLiteral("Zeichen %1 ist %2 (U+%3)").arg(SetText::thousands(number), what, code);
}

// The character at i, a surrogate pair as one; i moves past it. A lone surrogate is itself.
char32_t takeChar(QStringView text, qsizetype& i)
{
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

// Where the characters that show begin and end, in UTF-16 units.
std::pair<qsizetype, qsizetype> shownSpan(QStringView text)
{
    qsizetype first = text.size(), end = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        if (!SetText::isInvisible(takeChar(text, i))) {
            first = std::min(first, at);
            end = i;
        }
    }
    return {first, end};
}

} // namespace

namespace TextFaults {

bool isForbidden(char32_t c) { return faultKind(c) != FaultKind::Sound; }

std::optional<QString> of(QStringView text)
{
    const auto [shownFrom, shownTo] = shownSpan(text);
    qsizetype number = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = takeChar(text, i);
        ++number;
        const FaultKind kind = faultKind(c);
        // A direction mark outside what shows is trimmed away with the blanks.
        if (kind == FaultKind::Direction && (at < shownFrom || at >= shownTo))
            continue;
        if (kind != FaultKind::Sound)
            return described(kind, number, c);
    }
    return std::nullopt;
}

} // namespace TextFaults
