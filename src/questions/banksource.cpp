/*
 * Turns the text of the question file into rows or into a list of errors. parse cuts it into lines
 * and checks the header, then parseEntry checks each further line and adds a row or errors to the
 * shared Result. A faulty entry does not stop the others from being checked, so one run reports
 * them together, while a wrong header ends the check at once. Rows are handed out only when there
 * is no error at all.
 */
#include "banksource.h"
#include <cstdint>
#include <optional>

namespace BankSource {
namespace {

// Empty parts are kept: two separators side by side give an empty part between them, and an empty
// text gives one empty part. An empty field therefore still counts as a field and is reported as
// empty.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        // For the last part end is npos, and the huge length that results makes substr take the
        // rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Letters and signs beyond ASCII that the bank may use (all within Latin-1).
bool allowedBeyondAscii(char32_t c)
{
    constexpr char32_t extra[] = {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'è', U'á', U'°', U'²', U'´'};
    for (char32_t e : extra)
        if (c == e)
            return true;
    return false;
}

// The next code point of a UTF-8 text, or nothing if the bytes there are not valid UTF-8.
std::optional<char32_t> nextCodePoint(const std::string& s, std::size_t& i)
{
    // char may be signed; as unsigned values, bytes from 0x80 up compare and shift as intended.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = byte(i);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) { length = 1; c = lead; }
    else if ((lead & 0xE0) == 0xC0) { length = 2; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; c = lead & 0x07; }
    else return std::nullopt;
    if (i + length > s.size())
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        // Each following byte adds six bits: for ä, the bytes C3 A4, c goes from 3 to (3 << 6) |
        // 0x24 = 0xE4.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, the smallest code point that needs so many bytes: C0 80 decodes to 0,
    // below 0x80, and is refused.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length])
        return std::nullopt; // overlong form
    // Moves on only after success; on a fault i still stands at the lead byte.
    i += length;
    return c;
}

// What is wrong with the characters of one field, or an empty text.
std::string characterProblem(const std::string& field)
{
    for (std::size_t i = 0; i < field.size();) {
        const std::size_t at = i;
        const auto c = nextCodePoint(field, i);
        if (!c)
            return "not valid UTF-8 at byte " + std::to_string(at + 1);
        if (*c == U'\r')
            return "a line break inside the text";
        if (*c == U'&') {
            // i is already past the first "&" here. Of "&&&" the first two pass as a pair and the
            // third is reported.
            if (i < field.size() && field[i] == '&') {
                ++i; // "&&" shows one "&"
                continue;
            }
            return "a single \"&\" (write \"&&\" to show an ampersand)";
        }
        if ((*c < 0x20 || *c > 0x7E) && !allowedBeyondAscii(*c))
            return "a character the bank does not allow: \"" + field.substr(at, i - at) + "\"";
    }
    return {};
}

std::optional<int> wholeNumber(const std::string& s)
{
    // At most three digits keep n within 999, so it cannot overflow; "0" and "007" are refused for
    // their leading zero.
    if (s.empty() || s.size() > 3 || s[0] == '0')
        return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

void fail(Result& result, std::size_t lineIndex, const std::string& what)
{
    result.errors.push_back("line " + std::to_string(lineIndex + 1) + ": " + what);
}

// Line l of the file holds entry l: its number and five texts, each free of forbidden characters.
void parseEntry(const std::string& line, std::size_t l, Result& result)
{
    static const char* const fieldNames[] = {"Number", "Question", "AnswerA", "AnswerB", "AnswerC", "AnswerD"};
    const auto fields = split(line, '\t');
    if (fields.size() != 6) {
        fail(result, l, std::to_string(fields.size()) + " fields instead of 6 (one tab between fields, none inside a text)");
        return;
    }
    const int expected = static_cast<int>(l);
    const auto number = wholeNumber(fields[0]);
    // The number must match the line's position, so a missing line makes the entries after it fail
    // as well.
    if (!number || *number != expected) {
        fail(result, l, "number \"" + fields[0] + "\" where entry " + std::to_string(expected) + " belongs (numbers 1 to 400 in order)");
        return;
    }
    bool sound = true;
    for (std::size_t f = 1; f < fields.size(); ++f) {
        const std::string problem = fields[f].empty() ? std::string("empty") : characterProblem(fields[f]);
        if (!problem.empty()) {
            fail(result, l, std::string(fieldNames[f]) + " of entry " + std::to_string(expected) + ": " + problem);
            sound = false;
        }
    }
    if (sound)
        result.rows.push_back({expected, fields[1], {fields[2], fields[3], fields[4], fields[5]}});
}

} // namespace

Result parse(const std::string& text)
{
    Result result;
    auto lines = split(text, '\n');
    // Only one empty line is dropped; a second one stays and is reported as an entry with 1 field.
    // An empty file is left without lines and fails at the header.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // the newline after the last entry
    if (lines.empty() || lines.front() != Header) {
        fail(result, 0, std::string("the header must be \"") + Header + "\" (fields separated by tabs)");
        return result;
    }
    for (std::size_t l = 1; l < lines.size(); ++l)
        parseEntry(lines[l], l, result);
    const auto entries = lines.size() - 1;
    if (entries != EntryCount)
        fail(result, lines.size() - 1, std::to_string(entries) + " entries instead of " + std::to_string(EntryCount));
    if (!result.errors.empty())
        result.rows.clear();
    return result;
}

}
