#pragma once
// A player's name as the room takes it: the rules a typed name must keep, and the key two names
// are compared by, for "already in the room" and for a name that was removed.
//
// Characters are counted as a reader counts them, one for each grapheme cluster: "ö" typed as
// "o" and a combining diaeresis, a thumbs-up with its skin tone, a flag and a family joined by
// zero-width joiners are each one character, as the phone's name box shows them (it counts the
// same way). Counting code points would make such names longer than they look, UTF-16 units
// would count every emoji twice.
//
// The name reaches the room inside a phone's message, so it is never longer than that message;
// every rule is linear in its length.
#include <QString>

namespace RoomName {

// Characters as a reader counts them (grapheme clusters).
int length(const QString& name);

// Why a name, typed and trimmed, is refused, in the words the phone's join screen shows; empty
// when it is good. A name has 1 to 20 characters, at least one visible letter or digit, no
// control characters, no characters that turn the direction of writing, no hidden characters
// besides the joiners that emoji and some scripts need, and no character piled high with marks.
QString refusal(const QString& trimmedName);

// Two names that a reader would take for the same have the same key: case and compatibility
// forms folded (NFKC), hidden characters taken out, and look-alike letters of other scripts
// made one (Unicode's confusable skeleton).
QString key(const QString& name);

} // namespace RoomName
