#pragma once
// The template of a set as an .xlsx that guards itself: the header bold and frozen, columns wide
// enough for their texts, "Runde" taking only whole numbers 1 to 20 and each text only a length
// that always fits its field, two example rows, and a second sheet "So geht's" with the rules.
#include <QString>

struct lxw_workbook;

namespace XlsxTemplate {
// The longest texts that fit the play screen's fields whatever their letters: as many of the
// widest letter, W, as the field holds (a question in words of up to 20 letters). A longer text
// fits when its letters are narrower; the template warns and the game's check tells.
inline constexpr int MaxQuestion = 57;
inline constexpr int MaxAnswer = 11;
inline constexpr int MaxCategory = 8;

// Writes the template to path, whole or not at all; false when it could not be written.
bool write(const QString& path);
// Adds the sheet "So geht's" with the rules, as the template has it.
void addRules(lxw_workbook* book);
}
