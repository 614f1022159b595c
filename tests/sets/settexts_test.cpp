// What reaches the board is what the player reads: characters that would show as boxes, vanish or
// turn the text round are faults with their row and column, and answers or questions that only
// look the same are "gleich". Each row is a file's bytes and what the player is told, or the
// questions the set then holds.
#include "headerrow.h"
#include "printing.h"
#include "setchecker.h"
#include <gtest/gtest.h>

namespace {

// The line counts rows of the table with the header as 1, not line breaks: after a quoted field
// that spans two lines in row 2, the next question is in row 3.
struct ReadQuestion {
    QString text;
    QStringList answers;
    int line;
};

// A case fills either the faults or the questions. One fault leaves the whole set without
// questions, so the case with a NUL byte in row 3 expects none although its row 2 is sound.
struct TextFile {
    const char* what;
    QByteArray bytes;
    QStringList faults;       // none: the set is sound and holds the questions below
    std::vector<ReadQuestion> asked; // in the file's order
};

// The text follows the header directly, so its first row is "Zeile 2". It may hold line breaks of
// its own to make more rows, and only the last one is ended here.
QByteArray row(const QString& text) { return Header + text.toUtf8() + '\n'; }

// The text in UTF-16 after its byte-order mark, low or high byte first.
QByteArray utf16File(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // The loop runs over UTF-16 units, not characters, so an emoji is written as its two units in
    // order, each with its own bytes swapped: U+1F99C is D83E DD9C and becomes 3E D8 9C DD with
    // the low byte first.
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        // The length 1 is given because the high byte of a plain letter is zero; read as a C
        // string it would be empty and the byte would be lost.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// Excel's "Unicode-Text" with an emoji, a pair of UTF-16 units, in the question and an answer.
const QString EmojiSet = QStringLiteral("Runde\tKategorie\tFrage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\r\n"
                                        "5\t\tWelcher Vogel ist das: \U0001F99C?\tPapagei \U0001F99C\tAmsel\tMeise\tSpecht\r\n");

// Windows-1252 (the "ö" is no UTF-8) with each of the five bytes the code page leaves undefined.
QByteArray undefinedBytes()
{
    QByteArray bytes = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
    int round = 1;
    for (const char* undefined : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"})
        bytes += QByteArray::number(round++) + ";Wer h\xF6rt " + undefined + "?;a;b;c;d\n";
    return bytes;
}

// The table is built on the first call, from inside a test, when Header and EmojiSet are already
// set up.
const std::vector<TextFile>& textFiles()
{
    // Positions count from 1 in the field before it is trimmed: the vertical tab after "Tiere" is
    // character 6 although it stands at the end. Faults come row by row and in the order of the
    // columns, with equal answers after the faults of their characters; there U+202E is quoted as
    // U+FFFD. In the last case the quote is taken as typed, so the separator inside "a;b" splits
    // the field and the row has 8 columns instead of 7, while the row below stays a row of its
    // own.
    static const std::vector<TextFile> cases = {
        {"a bell, an escape and a vertical tab: anywhere in the field, also at its ends",
         row(QStringLiteral("1;Tiere\x0B;Wer\x07?;\x1B[31mRot;b;c;d")),
         {"Zeile 2, Spalte Kategorie: Zeichen 6 ist ein Steuerzeichen (U+000B).",
          "Zeile 2, Spalte Frage: Zeichen 4 ist ein Steuerzeichen (U+0007).",
          "Zeile 2, Spalte Richtig: Zeichen 1 ist ein Steuerzeichen (U+001B)."}, {}},
        {"DEL and a C1 control", row(QStringLiteral("1;;Wer?;a;b\u0085;c;d\x7F")),
         {"Zeile 2, Spalte Falsch 1: Zeichen 2 ist ein Steuerzeichen (U+0085).",
          "Zeile 2, Spalte Falsch 3: Zeichen 2 ist ein Steuerzeichen (U+007F)."}, {}},
        {"a NUL byte is told with its row", Header + "1;;Wer?;a;b;c;d\n2;;Was" + QByteArray(1, '\0') + "?;a;b;c;d\n",
         {"Zeile 3, Spalte Frage: Zeichen 4 ist ein Steuerzeichen (U+0000)."}, {}},
        {"the five bytes Windows-1252 leaves undefined", undefinedBytes(),
         {"Zeile 2, Spalte Frage: Zeichen 10 ist ein Steuerzeichen (U+0081).",
          "Zeile 3, Spalte Frage: Zeichen 10 ist ein Steuerzeichen (U+008D).",
          "Zeile 4, Spalte Frage: Zeichen 10 ist ein Steuerzeichen (U+008F).",
          "Zeile 5, Spalte Frage: Zeichen 10 ist ein Steuerzeichen (U+0090).",
          "Zeile 6, Spalte Frage: Zeichen 10 ist ein Steuerzeichen (U+009D)."}, {}},
        {"direction overrides and isolates inside a text, the quoted answer never turned round",
         row(QStringLiteral("1;;Wo\u2066 ist das?\u2069;Pa\u202Esir;Pa\u202Esir;Rom\u202A!;d")),
         {"Zeile 2, Spalte Frage: Zeichen 3 ist eine Umschaltung der Schreibrichtung (U+2066).",
          "Zeile 2, Spalte Richtig: Zeichen 3 ist eine Umschaltung der Schreibrichtung (U+202E).",
          "Zeile 2, Spalte Falsch 1: Zeichen 3 ist eine Umschaltung der Schreibrichtung (U+202E).",
          "Zeile 2, Spalte Falsch 2: Zeichen 4 ist eine Umschaltung der Schreibrichtung (U+202A).",
          "Zeile 2: Zwei Antworten sind gleich: „Pa\uFFFDsir“."}, {}},
        {"a direction mark at an end shows nothing and goes with the trimming; a tab and a line break "
         "stand where the fields show them",
         row(QStringLiteral("1;;\"Wer\tist\ndas?\u202C\";\u202BParis;b;c;d")), {},
         {{QStringLiteral("Wer\tist\ndas?"), {"Paris", "b", "c", "d"}, 2}}},
        {"an emoji in Excel's Unicode-Text, low byte first", utf16File(EmojiSet, false), {},
         {{QStringLiteral("Welcher Vogel ist das: \U0001F99C?"), {"Papagei \U0001F99C", "Amsel", "Meise", "Specht"}, 2}}},
        {"an emoji in UTF-16, high byte first", utf16File(EmojiSet, true), {},
         {{QStringLiteral("Welcher Vogel ist das: \U0001F99C?"), {"Papagei \U0001F99C", "Amsel", "Meise", "Specht"}, 2}}},
        {"a TSV with a quoted field holding a tab and a line break, a tab after its quote",
         QByteArray("Runde\tFrage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\n"
                    "1\t\"Wer\tist\ndas?\"\tEr\t\"Sie\"\tEs\tWir\n2\tWo?\tHier\tDort\tOben\tUnten\n"), {},
         {{QStringLiteral("Wer\tist\ndas?"), {"Er", "Sie", "Es", "Wir"}, 2},
          {QStringLiteral("Wo?"), {"Hier", "Dort", "Oben", "Unten"}, 3}}},
        {"a quoted field with a doubled quote, a separator and a quote after it is one field, as in LibreOffice",
         row(QStringLiteral("1;;\"x\"\";\"y\";a;b;c;d\n2;;\"Wer schrieb \"Faust; Teil 1\"?\";Goethe;b;c;d")), {},
         {{QStringLiteral("x\";\"y"), {"a", "b", "c", "d"}, 2},
          {QStringLiteral("Wer schrieb \"Faust; Teil 1\"?"), {"Goethe", "b", "c", "d"}, 3}}},
        {"a quote with text after it that no quote of its line closes: the field as typed, no rows merge",
         row(QStringLiteral("1;;\"a;b\" c?;a;b;c;d\n2;;Wer?;e;f;g;h")), {"Zeile 2: Die Zeile hat 8 Spalten, die Kopfzeile 7."},
         {}},
    };
    return cases;
}

// Four answers that all show as "Paris", and others that only look alike; each pair is one row.
struct AlikeCase {
    // The first text becomes the right answer and the second "Falsch 2", so the pair does not
    // stand in neighbouring columns.
    const char* what;
    QString first, second;
    bool alike;
};

const std::vector<AlikeCase>& answerPairs()
{
    // The false pairs mark how far the comparison may go. "Ko" with a combining diaeresis equals
    // "Kö", yet "Müller" is not "Muller", so marks cannot simply be dropped; and a blank inside a
    // text counts, so "Tee Haus" is not "Teehaus".
    static const std::vector<AlikeCase> cases = {
        {"a variation selector", QStringLiteral("Paris"), QStringLiteral("Paris\uFE0F"), true},
        {"a combining grapheme joiner", QStringLiteral("Paris"), QStringLiteral("Par\u034Fis"), true},
        {"a Cyrillic a", QStringLiteral("Paris"), QStringLiteral("P\u0430ris"), true},
        {"full case folding", QStringLiteral("Straße"), QStringLiteral("STRASSE"), true},
        {"full-width letters", QStringLiteral("Paris"), QStringLiteral("\uFF30\uFF41\uFF52\uFF49\uFF53"), true},
        {"a decomposed umlaut", QStringLiteral("Köln"), QStringLiteral("Ko\u0308ln"), true},
        {"an umlaut is a letter of its own", QStringLiteral("Müller"), QStringLiteral("Muller"), false},
        {"one letter apart", QStringLiteral("Rom"), QStringLiteral("Rum"), false},
        {"a blank apart", QStringLiteral("Tee Haus"), QStringLiteral("Teehaus"), false},
    };
    return cases;
}

TEST(SetTexts, EachFileGivesItsFaultsOrItsQuestionsAsRead)
{
    // It accepts each text in each field, so a text that does not fit can add nothing to the
    // expected faults.
    const FitTest everythingFits = [](SetField, const QString&) { return true; };
    for (const TextFile& file : textFiles()) {
        SCOPED_TRACE(file.what);
        const SetChecker::Result result = SetChecker::check(file.bytes, everythingFits);
        // The lists are compared whole, so the order of the faults counts as well as their
        // wording.
        EXPECT_EQ(result.faults, file.faults);
        // With faults expected this asks for no questions at all. It is an ASSERT because the loop
        // indexes the result by the expected questions.
        ASSERT_EQ(result.questions.size(), qsizetype(file.asked.size()));
        for (std::size_t i = 0; i < file.asked.size(); ++i) {
            const SetQuestion& q = result.questions[qsizetype(i)];
            EXPECT_EQ(q.text, file.asked[i].text);
            // The answers are compared in the order of the columns, the right one first, so a swap
            // of two answers fails here too.
            EXPECT_EQ(QStringList(q.answers.begin(), q.answers.end()), file.asked[i].answers);
            EXPECT_EQ(q.line, file.asked[i].line);
        }
    }
}

TEST(SetTexts, AnswersThatLookAlikeAreTheSame)
{
    for (const AlikeCase& c : answerPairs()) {
        SCOPED_TRACE(c.what);
        // For "Paris" and its look-alike the row reads 1;;Was?;Paris;b;…;d. The fillers "b" and
        // "d" differ from each other and from both texts, so the pair alone can cause the fault.
        const SetChecker::Result result = SetChecker::check(row(QStringLiteral("1;;Was?;") + c.first + QStringLiteral(";b;") + c.second + QStringLiteral(";d")), {});
        // The fault quotes the earlier answer as it was written, so "Straße" against "STRASSE" is
        // told as „Straße“.
        EXPECT_EQ(result.faults, c.alike ? QStringList{QStringLiteral("Zeile 2: Zwei Antworten sind gleich: „%1“.").arg(c.first)}
                                         : QStringList());
    }
    // All four "Paris" in one row: told once, as two equal answers are.
    const SetChecker::Result four = SetChecker::check(row(QStringLiteral("1;;Hauptstadt?;Paris;Paris\uFE0F;Par\u034Fis;P\u0430ris")), {});
    // The four answers make six equal pairs, but the player is told once, with the first of them.
    EXPECT_EQ(four.faults, QStringList{QStringLiteral("Zeile 2: Zwei Antworten sind gleich: „Paris“.")});
}

TEST(SetTexts, QuestionsOfARoundThatLookAlikeAreTheSame)
{
    // Row 3 has Cyrillic letters in place of an "e" and an "s", and row 5 is in capitals; both are
    // the question of row 2. Row 4 repeats its text without a fault because it is in round 4. The
    // same answers in several rows do not matter.
    const SetChecker::Result result = SetChecker::check(
        row(QStringLiteral("3;;Wer malte das?;a;b;c;d\n3;;W\u0435r malte da\u0455?;e;f;g;h\n4;;Wer malte das?;e;f;g;h\n"
                           "3;;WER MALTE DAS?;e;f;g;h")),
        {});
    // Row 5 is told against row 2, the first with that question, and not against row 3, which is a
    // repeat itself.
    EXPECT_EQ(result.faults, QStringList({QStringLiteral("Zeile 3: Die Frage steht in Runde 3 schon in Zeile 2."),
                                          QStringLiteral("Zeile 5: Die Frage steht in Runde 3 schon in Zeile 2.")}));
}

} // namespace
