// The reader: files as spreadsheets and editors save them become the same rows, each with its
// line as the spreadsheet numbers it.
#include "csvrows.h"
#include "printing.h"
#include <gtest/gtest.h>

namespace {

// An expected row. Its line counts rows as a spreadsheet does, so a quoted line break adds nothing
// to it, while an empty row that is left out of the result still moves the later lines on by one.
struct Row {
    int line;
    QStringList fields;
};

struct FileCase {
    const char* what;
    QByteArray bytes;
    std::vector<Row> rows; // every row that holds something, the header first
};

QStringList f(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

const std::vector<FileCase>& files()
{
    static const std::vector<FileCase> cases = {
        {"semicolons", "Runde;Frage\n1;Was?\n", {{1, f({"Runde", "Frage"})}, {2, f({"1", "Was?"})}}},
        {"commas, a quoted comma", "Runde,Frage\n1,\"A, B\"\n", {{1, f({"Runde", "Frage"})}, {2, f({"1", "A, B"})}}},
        {"tabs, semicolon and comma in a text", "Runde\tFrage\n1\tJa; nein, vielleicht\n",
         {{1, f({"Runde", "Frage"})}, {2, f({"1", "Ja; nein, vielleicht"})}}},
        {"doubled quotes", "Runde;Frage\n1;\"Er sagt \"\"Hallo\"\"\"\n",
         {{1, f({"Runde", "Frage"})}, {2, f({"1", "Er sagt \"Hallo\""})}}},
        {"a line break in quotes is one row", "Runde;Frage\n1;\"Zeile eins\nZeile zwei\"\n2;B\n",
         {{1, f({"Runde", "Frage"})}, {2, f({"1", "Zeile eins\nZeile zwei"})}, {3, f({"2", "B"})}}},
        {"quoted header names", "\"Runde\";\"Frage\"\n1;A\n", {{1, f({"Runde", "Frage"})}, {2, f({"1", "A"})}}},
        {"byte-order mark", "\xEF\xBB\xBFRunde;Frage\n1;\xC3\x84pfel\n", {{1, f({"Runde", "Frage"})}, {2, f({"1", "Äpfel"})}}},
        {"Windows-1252", "Runde,Frage\n1,Gr\xF6\xDF" "e in \x80\n", {{1, f({"Runde", "Frage"})}, {2, f({"1", "Größe in €"})}}},
        {"CR LF, an empty row counts", "Runde;Frage\r\n1;A\r\n\r\n2;\"x\r\ny\"\r\n",
         {{1, f({"Runde", "Frage"})}, {2, f({"1", "A"})}, {4, f({"2", "x\ny"})}}},
        {"empty rows and rows of separators count", "Runde;Frage\n\n;\n3;C\n\n",
         {{1, f({"Runde", "Frage"})}, {4, f({"3", "C"})}}},
        {"empty rows before the header", "\n\nRunde;Frage\n1;A", {{3, f({"Runde", "Frage"})}, {4, f({"1", "A"})}}},
        {"a NUL byte is a character of its field, for the checker to tell", QByteArray("Runde;Frage\n1;A\0B\n", 18),
         {{1, f({"Runde", "Frage"})}, {2, {QStringLiteral("1"), QString::fromUtf8("A\0B", 3)}}}},
        {"the separator that names the columns", "Runde;Frage;Notiz, frei\n1;Ja, nein;x\n",
         {{1, f({"Runde", "Frage", "Notiz, frei"})}, {2, f({"1", "Ja, nein", "x"})}}},
    };
    return cases;
}

TEST(CsvRows, EveryFileGivesItsRowsWithTheirLines)
{
    for (const FileCase& c : files()) {
        SCOPED_TRACE(c.what);
        const std::optional<QList<CsvRow>> rows = CsvRows::read(c.bytes);
        // Both ASSERTs come before the loop because it dereferences the optional and indexes both
        // lists by the expected count. A failure here ends the whole test, so the later cases do
        // not run.
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), qsizetype(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows->at(qsizetype(i)).line, c.rows[i].line);
            EXPECT_EQ(rows->at(qsizetype(i)).fields, c.rows[i].fields);
        }
    }
}

TEST(CsvRows, WhatIsNoTableGivesNoRows)
{
    // Nothing at all, prose without a separator, and empty lines alone: each must give an empty
    // optional, not a list without rows.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("Hallo Welt\nwie geht es?\n"), QByteArray("\n\n\n")})
        EXPECT_FALSE(CsvRows::read(bytes)) << bytes.toStdString();
}

} // namespace
