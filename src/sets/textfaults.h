#pragma once
// Characters a set's text must not hold, as the board would show them wrongly or not at all:
// control characters (a tab and a line break aside, which the fields measure and show), a lone
// half of a UTF-16 pair, and the marks that turn the writing direction round or isolate a part
// ("Pa" + U+202E + "sir" shows as "Paris"). A byte Windows-1252 leaves undefined reads as the
// control character of its number and so is one of them; so is an .xlsx "_x0000_".
#include <QString>
#include <optional>

namespace TextFaults {
// What is wrong with the text, for its fault: "Zeichen 12 ist ein Steuerzeichen (U+0007)"; nothing
// when the text is sound. A direction mark at an end is left to the trimming, which drops it.
std::optional<QString> of(QStringView text);
// Whether the character may never stand in a text; a surrogate is asked alone.
bool isForbidden(char32_t c);
}
