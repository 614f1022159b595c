// The form checks of questions.tsv that make a malformed file fail the build.
#include "banksource.h"
#include <gtest/gtest.h>
#include <fstream>
#include <cctype>
#include <functional>
#include <sstream>

namespace {

// Reads in binary so that line ends and odd bytes reach the parser unchanged. A file that cannot
// be opened gives an empty text, which TheRealFileIsSound then reports as a missing header.
std::string realFile()
{
    std::ifstream in(KX_BANK_TSV, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// std::getline drops the "\n" and gives no extra empty line after a final one, but a "\r" would
// stay. The header has index 0, so entry n lies at index n, while the error messages count lines
// from 1 and call it line n + 1.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Ends the last line with a newline too, so linesOf and joined together give back a file that ends
// in one. An empty list gives an empty text, which is what the "empty file" case relies on.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// Replaces the first occurrence of `from` in line `index` (0 is the header).
void replaceIn(std::vector<std::string>& lines, std::size_t index, const std::string& from, const std::string& to)
{
    const auto at = lines.at(index).find(from);
    // A fatal assertion leaves only this helper, not the test that called it, so the caller has to
    // look at HasFatalFailure(). Without this check a reworded entry would leave the lines
    // unchanged and the case would test a sound file.
    ASSERT_NE(at, std::string::npos) << "line " << index + 1 << " holds no \"" << from << "\"";
    lines[index].replace(at, from.size(), to);
}

TEST(BankSource, TheRealFileIsSound)
{
    const auto result = BankSource::parse(realFile());
    for (const auto& error : result.errors)
        ADD_FAILURE() << error;
    // Fatal, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(result.rows.size(), 400u);
    EXPECT_EQ(result.rows.front().number, 1);
    EXPECT_EQ(result.rows.back().number, 400);
}

TEST(BankSource, TextsAreKeptExactlyAsStored)
{
    auto lines = linesOf(realFile());
    // Takes the place of entry 1 and keeps its number, so the rest of the file still fits. The
    // blanks at both ends, the two blanks in "A  b" and the "&&" must all come back untrimmed and
    // unconverted.
    lines[1] = "1\t Leerzeichen bleiben, wie sie sind \tA  b\t&&\tä ö ü ß ´\t°²è á";
    const auto result = BankSource::parse(joined(lines));
    ASSERT_TRUE(result.errors.empty());
    const auto& row = result.rows.front();
    EXPECT_EQ(row.question, " Leerzeichen bleiben, wie sie sind ");
    EXPECT_EQ(row.answers, (std::array<std::string, 4>{"A  b", "&&", "ä ö ü ß ´", "°²è á"}));
}

TEST(BankSource, TheLastNewlineMayBeMissing)
{
    std::string text = realFile();
    // Makes sure that pop_back() takes off the newline and not the last letter of the last answer.
    ASSERT_EQ(text.back(), '\n');
    text.pop_back();
    EXPECT_TRUE(BankSource::parse(text).errors.empty());
}

// One way to spoil the file: `make` edits the lines of the real file in place, before they are
// joined again.
struct Fault {
    const char* what;
    std::function<void(std::vector<std::string>&)> make;
    const char* message; // part of the error the build shows
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fault;
// otherwise a failure would show the raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.what; }

class MalformedFile : public testing::TestWithParam<Fault> {};

TEST_P(MalformedFile, IsRefusedWithAClearMessage)
{
    auto lines = linesOf(realFile());
    GetParam().make(lines);
    // Stops here when replaceIn did not find its text, since the file would then not hold the
    // fault.
    if (HasFatalFailure())
        return;
    const auto result = BankSource::parse(joined(lines));
    ASSERT_FALSE(result.errors.empty()) << GetParam().what;
    // A single error is enough to withhold all rows, so a caller never gets part of a bank.
    EXPECT_TRUE(result.rows.empty());
    std::string all;
    for (const auto& error : result.errors)
        all += error + "\n";
    // Searches all errors together, because one fault may cause several and their order does not
    // matter here.
    EXPECT_NE(all.find(GetParam().message), std::string::npos) << all;
}

const Fault faults[] = {
    {"no header", [](auto& l) { l.erase(l.begin()); }, "line 1: the header must be"},
    {"header with blanks", [](auto& l) { l[0] = "Number Question AnswerA AnswerB AnswerC AnswerD"; }, "line 1: the header"},
    {"header of another order", [](auto& l) { replaceIn(l, 0, "AnswerA\tAnswerB", "AnswerB\tAnswerA"); }, "line 1: the header"},
    {"byte order mark", [](auto& l) { l[0] = "\xEF\xBB\xBF" + l[0]; }, "line 1: the header"},
    {"empty file", [](auto& l) { l.clear(); }, "line 1: the header"},
    {"five fields", [](auto& l) { l[7] = l[7].substr(0, l[7].rfind('\t')); }, "line 8: 5 fields instead of 6"},
    {"tab inside a text", [](auto& l) { replaceIn(l, 2, "Steven Spielberg", "Steven\tSpielberg"); }, "line 3: 7 fields"},
    {"doubled tab", [](auto& l) { replaceIn(l, 2, "\tSteven", "\t\tSteven"); }, "line 3: 7 fields"},
    {"empty line inside", [](auto& l) { l.insert(l.begin() + 10, ""); }, "line 11: 1 fields"},
    {"line break inside a text", [](auto& l) { replaceIn(l, 4, "Hogwarts", "Hog\rwarts"); }, "line 5: AnswerA of entry 4: a line break"},
    {"Windows line ends", [](auto& l) { for (auto& line : l) line += "\r"; }, "line 1: the header"},
    {"number out of order", [](auto& l) { std::swap(l[5], l[6]); }, "line 6: number \"6\" where entry 5 belongs"},
    {"number missing", [](auto& l) { l.erase(l.begin() + 100); }, "line 101: number \"101\" where entry 100 belongs"},
    {"number written with a zero", [](auto& l) { replaceIn(l, 9, "9\t", "09\t"); }, "line 10: number \"09\""},
    {"number not a number", [](auto& l) { replaceIn(l, 9, "9\t", "IX\t"); }, "line 10: number \"IX\""},
    {"only 399 entries", [](auto& l) { l.pop_back(); }, "399 entries instead of 400"},
    {"401 entries", [](auto& l) { l.resize(l.size() + 1); l.back() = "401\tFrage Nummer vierhunderteins?\tA\tB\tC\tD"; }, "401 entries instead of 400"},
    {"empty question", [](auto& l) { l[50] = "50\t\t1789\t1776\t1799\t1815"; }, "line 51: Question of entry 50: empty"},
    {"empty answer", [](auto& l) { replaceIn(l, 400, "\t6. September", "\t"); }, "line 401: AnswerD of entry 400: empty"},
    {"single ampersand", [](auto& l) { replaceIn(l, 22, "&&", "&"); }, "line 23: AnswerA of entry 22: a single \"&\""},
    {"tripled ampersand", [](auto& l) { replaceIn(l, 22, "&&", "&&&"); }, "a single \"&\""},
    {"ampersand at the end", [](auto& l) { replaceIn(l, 30, "?", "?&"); }, "line 31: Question of entry 30: a single \"&\""},
    {"accent outside the bank", [](auto& l) { replaceIn(l, 40, "Nena", "N\xC3\xA9na"); }, "line 41: AnswerA of entry 40: a character the bank does not allow: \"\xC3\xA9\""},
    {"typographic quote", [](auto& l) { replaceIn(l, 2, "`Der", "\xE2\x80\x9E" "Der"); }, "line 3: Question of entry 2: a character the bank does not allow"},
    {"control character", [](auto& l) { replaceIn(l, 3, "Palme", "Pal\x01me"); }, "line 4: AnswerA of entry 3: a character the bank does not allow"},
    {"Latin-1 byte instead of UTF-8", [](auto& l) { replaceIn(l, 1, "hei\xC3\x9Ft", "hei\xDFt"); }, "line 2: Question of entry 1: not valid UTF-8"},
    {"overlong UTF-8", [](auto& l) { replaceIn(l, 1, "?", "\xC0\xBF"); }, "not valid UTF-8"},
    {"cut UTF-8 sequence", [](auto& l) { replaceIn(l, 400, "September", "September\xC3"); }, "line 401: AnswerD of entry 400: not valid UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Faults, MalformedFile, testing::ValuesIn(faults),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and no name twice: "401 entries" becomes "401_entries". Two
                             // descriptions that differ only in punctuation would clash.
                             std::string name;
                             for (char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}
