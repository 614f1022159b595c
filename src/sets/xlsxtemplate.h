#pragma once
// The template of a set as an .xlsx that guards itself: the header bold and frozen, columns wide
// enough for their texts, "Runde" taking only whole numbers 1 to 20 and each text only a length
// that can fit its field, two example rows, and a second sheet "So geht's" with the rules.
#include <QString>

namespace XlsxTemplate {
// The longest texts the template lets a field take: longer ones never fit the play screen.
inline constexpr int MaxQuestion = 160;
inline constexpr int MaxAnswer = 40;
inline constexpr int MaxCategory = 30;

// Writes the template to path, whole or not at all; false when it could not be written.
bool write(const QString& path);
}
