#include "settext.h"
#include "readabletext.h"
#include "textfaults.h"

namespace {

// The character at i, a surrogate pair as one; i moves past it. A lone surrogate is itself.
char32_t nextChar(QStringView text, qsizetype& i)
{
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

// The character that ends before i, a surrogate pair as one; i moves before it.
char32_t previousChar(QStringView text, qsizetype& i)
{
    const QChar c = text[--i];
    if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        return QChar::surrogateToUcs4(text[--i], c);
    return c.unicode();
}

// Letters and symbols that are drawn as nothing though they are neither blanks nor format
// characters: the Hangul fillers and the blank Braille pattern.
bool isBlankLetter(char32_t c) { return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800; }

// Moves over the text's characters (not UTF-16 units): the first and one past the last visible.
std::pair<qsizetype, qsizetype> visibleSpan(QStringView text)
{
    qsizetype first = text.size();
    qsizetype end = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        if (!SetText::isInvisible(nextChar(text, i))) {
            first = std::min(first, at);
            end = i;
        }
    }
    return {first, end};
}

} // namespace

namespace SetText {

bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return isBlankLetter(c);
    }
}

bool isBlank(QStringView text)
{
    const auto [first, end] = visibleSpan(text);
    return first >= end;
}

QString stored(QStringView text)
{
    const auto [first, end] = visibleSpan(text);
    return first >= end ? QString() : text.mid(first, end - first).toString();
}

QString bounded(const QString& text, qsizetype longest)
{
    if (text.size() <= 4 * longest)
        return text;
    qsizetype first = 0;
    for (qsizetype i = 0; i < text.size() && isInvisible(nextChar(text, i));)
        first = i;
    if (first >= text.size())
        return QString();
    qsizetype end = text.size();
    for (qsizetype i = end; i > first && isInvisible(previousChar(text, i));)
        end = i;
    if (end - first <= longest)
        return first == 0 && end == text.size() ? text : text.sliced(first, end - first);
    // Cut after the first visible character from one past longest on: the cut ends visible.
    for (qsizetype i = first + longest; i < end;) {
        if (!isInvisible(nextChar(text, i)))
            return text.sliced(first, i - first);
    }
    return text.sliced(first, end - first);
}

QString sameKey(QStringView text) { return ReadableText::lookAlikeKey(text.toString()); }

QString excerpt(QStringView text)
{
    QString shown;
    int count = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (count++ == MaxQuoted)
            return shown + QStringLiteral("…");
        const char32_t c = nextChar(text, i);
        // A fault is one line: a line break or control character of the text shows as a blank,
        // and a character that would garble the line (a direction mark, half a pair) as "�".
        if (QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029)
            shown += u' ';
        else if (TextFaults::isForbidden(c))
            shown += QChar::ReplacementCharacter;
        else
            shown += QChar::fromUcs4(c);
    }
    return shown;
}

QString thousands(qint64 n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return n < 0 ? u'-' + digits : digits;
}

} // namespace SetText
