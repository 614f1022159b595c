#pragma once
// Reads and checks the text of questions.tsv, the source of the question bank. Plain C++ without
// Qt: the build-time generator uses it, so a malformed file stops the build, not the game.
#include <array>
#include <string>
#include <vector>

namespace BankSource {

inline constexpr int EntryCount = 400;
inline constexpr const char* Header = "Number\tQuestion\tAnswerA\tAnswerB\tAnswerC\tAnswerD";

struct Row {
    int number = 0;
    std::string question;              // UTF-8, as stored
    std::array<std::string, 4> answers; // AnswerA (right) to AnswerD
};

struct Result {
    std::vector<Row> rows;
    std::vector<std::string> errors; // "line N: what is wrong"; empty when the file is sound
};

// Checks the form of the file: the header, one entry per line with six fields separated by
// single tabs, numbers 1 to 400 in order, no empty field, only the bank's characters, and an
// ampersand only doubled ("&&" shows one "&"; a single one would mark an access key).
Result parse(const std::string& text);

}
