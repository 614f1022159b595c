/*
 * Tests a typed name against one rule after another and returns the German text for the first rule
 * it breaks. The length and the pile of marks are measured cluster by cluster, the forbidden
 * characters are looked for code point by code point. Visibility and the comparing key are left to
 * ReadableText.
 */
#include "roomname.h"
#include "readabletext.h"
#include "roomlimits.h"
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// More marks than this on one letter pile up over the lines above and below it.
constexpr int MaxMarksOnACharacter = 4;

bool turnsDirection(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

// Hidden characters a name may hold: the joiners of emoji sequences and of scripts such as
// Persian, and the tags of a subdivision's flag.
bool neededFormat(char32_t c) { return c == 0x200C || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F); }

bool isNoText(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse: return true;
    case QChar::Other_Format: return !neededFormat(c);
    default: return false;
    }
}

// Spacing marks are not counted: they take room of their own beside the letter.
bool isMark(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// The most marks any one character of the name carries.
int highestPile(const QString& name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int highest = 0;
    qsizetype start = 0;
    // The finder stands at 0, so each boundary it gives ends the cluster begun at start; -1
    // follows the end of the name.
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        int marks = 0;
        for (char32_t c : QStringView(name).mid(start, end - start).toUcs4())
            marks += isMark(c) ? 1 : 0;
        highest = std::max(highest, marks);
        start = end;
    }
    return highest;
}

} // namespace

int RoomName::length(const QString& name)
{
    // An empty name has no boundary after its start and gives 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int characters = 0;
    while (finder.toNextBoundary() != -1)
        ++characters;
    return characters;
}

QString RoomName::refusal(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Bitte gib deinen Namen ein.");
    if (length(name) > RoomLimits::MaxNameLength)
        return QStringLiteral("Der Name darf höchstens 20 Zeichen lang sein.");
    const QList<uint> codePoints = name.toUcs4();
    // These characters are format characters too, so isNoText would also refuse them; asking first
    // gives them their own message.
    if (std::any_of(codePoints.begin(), codePoints.end(), turnsDirection))
        return QStringLiteral("Der Name darf keine Zeichen enthalten, die die Schreibrichtung umstellen.");
    // toUcs4 turns a lone surrogate into the replacement character, which isNoText lets pass, so
    // broken UTF-16 has to be asked for separately.
    if (!name.isValidUtf16() || std::any_of(codePoints.begin(), codePoints.end(), isNoText))
        return QStringLiteral("Der Name enthält Zeichen, die kein Text sind.");
    if (!ReadableText::showsLetterOrDigit(name))
        return QStringLiteral("Der Name braucht mindestens einen sichtbaren Buchstaben oder eine Ziffer.");
    if (highestPile(name) > MaxMarksOnACharacter)
        return QStringLiteral("Der Name hat zu viele Zeichen übereinander.");
    return QString();
}

QString RoomName::key(const QString& name) { return ReadableText::lookAlikeKey(name); }
