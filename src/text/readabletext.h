#pragma once
// Texts as people read them. Two answers of a round, or two players' names, that a reader cannot
// tell apart on the board get the same key: "Straße" and "STRASSE", "Paris" with a variation
// selector or a grapheme joiner inside, a Cyrillic "а" for the Latin "a", full-width letters.
//
// The work is linear in the text's length; callers cut a text to its limit before asking.
#include <QString>

namespace ReadableText {

// NFKC with Unicode's full case folding, the characters nobody sees (joiners, variation selectors,
// zero-width spaces, byte-order marks, fillers) taken out, and every run of blanks made one blank,
// none at the ends.
QString folded(const QString& text);

// The folded text's confusable skeleton: the same for texts that look alike.
QString lookAlikeKey(const QString& text);

// Whether a reader would take the two for the same text.
bool looksAlike(const QString& a, const QString& b);

// Whether the text shows at least one letter or digit once what nobody sees is taken out.
bool showsLetterOrDigit(const QString& text);

} // namespace ReadableText
