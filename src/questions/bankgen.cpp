// Build-time generator: checks questions.tsv and writes it as a C++ table of UTF-8 literals, so
// the bank is part of the program. Usage: questionbank_gen questions.tsv banktable.cpp
// Any fault in the file is reported as "questions.tsv:LINE: ..." and fails the build.
#include "banksource.h"
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Texts go into raw string literals; this closing sequence must not occur in any of them.
constexpr const char* Delimiter = "kx";

std::string literal(const std::string& text)
{
    return std::string("u8R\"") + Delimiter + "(" + text + ")" + Delimiter + "\"";
}

// A text that closes its raw literal early would cut the table; such an entry is a fault.
void checkDelimiters(BankSource::Result& bank)
{
    const std::string closing = std::string(")") + Delimiter + "\"";
    for (const auto& row : bank.rows)
        for (const std::string* field : {&row.question, &row.answers[0], &row.answers[1], &row.answers[2], &row.answers[3]})
            if (field->find(closing) != std::string::npos)
                bank.errors.push_back("line " + std::to_string(row.number + 1) + ": entry " + std::to_string(row.number) + " may not contain " + closing);
}

std::string table(const BankSource::Result& bank)
{
    std::ostringstream out;
    out << "// Generated from questions.tsv by questionbank_gen. Do not edit: edit questions.tsv.\n"
        << "#include \"banktable.h\"\n\n"
        << "const BankRow BankTable[QuestionBank::Size] = {\n";
    for (const auto& row : bank.rows) {
        out << "    {" << row.number << ", " << literal(row.question);
        for (const auto& answer : row.answers)
            out << ", " << literal(answer);
        out << "},\n";
    }
    out << "};\n";
    return out.str();
}

// Written only when the file is sound, so a faulty file never leaves a table behind.
bool write(const char* path, const std::string& text)
{
    std::ofstream result(path, std::ios::binary | std::ios::trunc);
    result << text;
    if (result.flush())
        return true;
    result.close();
    std::remove(path);
    return false;
}

}

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: questionbank_gen questions.tsv banktable.cpp\n";
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source << ": cannot be read\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    BankSource::Result bank = BankSource::parse(text.str());
    checkDelimiters(bank);
    if (!bank.errors.empty()) {
        for (const auto& error : bank.errors)
            std::cerr << source << ":" << error.substr(error.find(' ') + 1) << "\n";
        std::cerr << source << ": the question bank is malformed; fix the file and build again\n";
        return 1;
    }
    if (!write(argv[2], table(bank))) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
