/*
 * Makes room codes and player tokens, and checks text for their form only, not whether a room or
 * player has them.
 */
#include "roomcode.h"
#include <QRandomGenerator>
#include <cstring>

namespace RoomCode {

QString make(const QString& previous)
{
    // sizeof counts the closing null, so 20 - 1 gives 19 and bounded() draws 0 to 18.
    constexpr int alphabetSize = sizeof(Alphabet) - 1;
    QString code;
    do {
        code.clear();
        for (int i = 0; i < Length; ++i)
            code += QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(alphabetSize)]);
    } while (code == previous);
    return code;
}

QString token()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString text;
    // Padding keeps each word at 8 digits: 31 becomes 0000001f.
    for (quint32 w : words)
        text += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return text;
}

bool isCode(const QString& text)
{
    if (text.size() != Length)
        return false;
    // strchr also finds the closing null, so a null character needs its own test.
    for (QChar c : text)
        if (c.unicode() > 127 || !std::strchr(Alphabet, char(c.unicode())) || c.unicode() == 0)
            return false;
    return true;
}

bool isToken(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace RoomCode
