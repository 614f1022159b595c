#pragma once
// A text of a player's set as the game keeps, compares and quotes it. What shows nothing counts
// for nothing: blanks, zero-width characters, direction marks, byte-order marks and other format
// or control characters.
#include <QString>

namespace SetText {
// Whether the character shows nothing on the board.
bool isInvisible(char32_t c);
// Whether the text shows nothing at all.
bool isBlank(QStringView text);
// The text as a set keeps it: without what shows nothing at its ends; inside it stays as written
// (a joiner may build an emoji, a line break is the player's own).
QString stored(QStringView text);
// A text as a reader hands it on: as written while it is at most four times longest (each of its
// characters is still checked where it stands); beyond that, stored and of what is longer than
// longest only what shows that it is: longest + 1 characters or a few more, up to a visible one,
// so that storing it again keeps it too long. It costs the blanks at the text's ends and never
// more than its first longest characters of the rest: a text far beyond any field is never
// walked, normalised or compared whole. The same text, not a copy, where it is kept whole.
QString bounded(const QString& text, qsizetype longest);
// What two texts share when they look alike: as people read them (see readabletext.h), so
// "Straße" and "STRASSE", or a Latin and a Cyrillic "a", are "gleich". Linear in the text's
// length: the checker asks only for texts within their limit.
QString sameKey(QStringView text);
// At most MaxQuoted characters of the text on one line, then "…": what a fault quotes of it.
inline constexpr int MaxQuoted = 40;
QString excerpt(QStringView text);
// A number as a German reader writes it: 4.211.
QString thousands(qint64 n);
}
