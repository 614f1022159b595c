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
// The text as stored, but of a text longer than longest only what shows that it is: longest + 1
// characters or a few more, up to a visible one, so that storing it again keeps it too long. It
// costs the blanks at the text's ends and never more than its first longest characters of the
// rest: a text far beyond any field is never walked, normalised or compared whole.
QString bounded(const QString& text, qsizetype longest); // the same text, not a copy, where it is kept whole
// What two texts share when they look alike: without invisible characters, blanks run together,
// in one case and one Unicode form. Texts with the same key are "gleich".
QString sameKey(QStringView text);
// At most MaxQuoted characters of the text on one line, then "…": what a fault quotes of it.
inline constexpr int MaxQuoted = 40;
QString excerpt(QStringView text);
// A number as a German reader writes it: 4.211.
QString thousands(qint64 n);
}
