// Checking a set: every fault with its line, in the player's words; a set with any fault has
// no questions.
#include "headerrow.h"
#include "printing.h"
#include "questionset.h"
#include "setchecker.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in for the window's measure: short fields, so that a test can overfill each; the
// category's field is narrower than an answer's, as on the board.
bool shortFields(SetField field, const QString& text)
{
    // size() counts UTF-16 units, so an emoji takes two: ten of them are 20 units, over the 12 of
    // an answer. The counts told in the expected faults lie at or under these limits: 45 for 50,
    // 11 for 12, 8 for 8. Whoever changes a limit has to change those messages too.
    switch (field) {
    case SetField::Question: return text.size() <= 50;
    case SetField::Answer: return text.size() <= 12;
    case SetField::Category: return text.size() <= 8;
    }
    // The switch has no default, so a compiler can warn when SetField gains a value; a value that
    // gets here fits nowhere.
    return false;
}

// Rows without a fault of their own, so that their number alone decides: 5000 pass, one more is
// refused.
QByteArray manyQuestions(int count)
{
    QByteArray bytes = Header;
    // i % 20 + 1 stays within rounds 1 to 20: 1 gives 2, 19 gives 20, 20 gives 1. The number in
    // the text keeps two questions of one round from being the same.
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray::number(i % 20 + 1) + ";;Frage " + QByteArray::number(i) + "?;a;b;c;d\n";
    return bytes;
}

// One file and the whole list of faults expected for it, in order; an empty list means that the
// set is sound.
struct FaultCase {
    const char* what;
    QByteArray bytes;
    QStringList faults;
};

const std::vector<FaultCase>& faultCases()
{
    static const std::vector<FaultCase> cases = {
        {"a sound set", Header + "1;;Was?;a;b;c;d\n2;Tiere;Wer?;a;b;c;d\n", {}},
        {"an empty field", Header + "1;;Was?;a;b;c;d\n1;;Wer?;a;b;;d\n", {"Zeile 3: „Falsch 2“ ist leer."}},
        {"rounds out of 1 to 20 or no number",
         Header + "21;;A?;a;b;c;d\n0;;B?;a;b;c;d\nzwei;;C?;a;b;c;d\n;;D?;a;b;c;d\n3.5;;E?;a;b;c;d\n",
         {"Zeile 2: Runde 21 gibt es nicht (1 bis 20).", "Zeile 3: Runde 0 gibt es nicht (1 bis 20).",
          "Zeile 4: Runde „zwei“ ist keine Zahl.", "Zeile 5: „Runde“ ist leer.", "Zeile 6: Runde „3.5“ ist keine Zahl."}},
        {"two answers the same but for case and blanks", Header + "1;;Hauptstadt?;Paris;Rom; paris ;Nizza\n",
         {"Zeile 2: Zwei Antworten sind gleich: „Paris“."}},
        {"texts too long for their fields",
         Header + "1;Eine lange Kategorie;Was?;a;b;c;d\n"
                  "2;;Eine Frage, die viel zu lang ist für das kleine Fragefeld?;a;b;c;d\n"
                  "3;;Was?;a;eine zu lange Antwort;c;d\n",
         {"Zeile 2: Die Kategorie ist zu lang für das Kategoriefeld: es passen etwa 8 Zeichen, „Eine lan…“",
          "Zeile 3: Die Frage ist zu lang für das Fragefeld: es passen etwa 45 Zeichen, „…viel zu lang ist für das klei…“",
          "Zeile 4: „Falsch 1“ ist zu lang für das Antwortfeld: es passen etwa 11 Zeichen, „eine zu lan…“"}},
        {"what fits of a text too long is told in whole characters, an emoji being one",
         Header + "1;;Was?;" + QByteArray("\xF0\x9F\x98\x80").repeated(10) + ";b;c;d\n",
         {"Zeile 2: „Richtig“ ist zu lang für das Antwortfeld: es passen etwa 5 Zeichen, „😀😀😀😀😀…“"}},
        {"a category measured in its own field, not in an answer's", Header + "1;Erdkunde 7;Was?;a;b;c;d\n",
         {"Zeile 2: Die Kategorie ist zu lang für das Kategoriefeld: es passen etwa 8 Zeichen, „Erdkunde…“"}},
        {"the same question twice in one round, not in two rounds",
         Header + "3;;Wer?;a;b;c;d\n4;;Wer?;a;b;c;d\n5;;Was?;a;b;c;d\n3;; wer? ;e;f;g;h\n",
         {"Zeile 5: Die Frage steht in Runde 3 schon in Zeile 2."}},
        {"rows with too few or too many fields", Header + "1;;Was?;a;b;c\n1;;Wer?;a;b;c;d;e\n",
         {"Zeile 2: Die Zeile hat 6 Spalten, die Kopfzeile 7.", "Zeile 3: Die Zeile hat 8 Spalten, die Kopfzeile 7."}},
        {"a missing column, and the rows still checked", "Runde;Frage;Falsch 1;Falsch 2;Falsch 3\n1;Was?;;b;c\n",
         {"Spalte „Richtig“ fehlt.", "Zeile 2: „Falsch 1“ ist leer."}},
        {"a column named twice", "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;frage\n1;A?;a;b;c;d;B?\n",
         {"Spalte „Frage“ steht zweimal in der Kopfzeile."}},
        {"lines count spreadsheet rows: quoted line breaks and empty rows",
         Header + "1;;\"Zwei\nZeilen?\";a;b;c;d\n\n2;;Was?;a;b;c;\n", {"Zeile 4: „Falsch 3“ ist leer."}},
        {"no table", "Dies ist ein Brief.\nMit freundlichen Grüßen\n", {"Die Datei ist keine Tabelle (CSV oder TSV)."}},
        {"a header alone", Header, {"Die Datei enthält keine Fragen."}},
        {"5000 questions", manyQuestions(5000), {}},
        {"5001 questions", manyQuestions(5001), {"Die Datei hat mehr als 5.000 Fragen."}},
        {"over 5 MB", Header + QByteArray(5 * 1024 * 1024, ' '), {"Die Datei ist größer als 5 MB."}},
    };
    return cases;
}

TEST(SetChecker, EveryFaultWithItsLineAndNoQuestionsFromAFaultySet)
{
    for (const FaultCase& c : faultCases()) {
        SCOPED_TRACE(c.what);
        const SetChecker::Result result = SetChecker::check(c.bytes, shortFields);
        // The lists are compared whole: a fault too many, a missing one or another order fails
        // just as a wrong text does.
        EXPECT_EQ(result.faults, c.faults);
        // This holds both ways: a faulty file gives no questions, and a sound one has to give
        // some.
        EXPECT_EQ(result.questions.isEmpty(), !c.faults.isEmpty());
    }
}

TEST(SetChecker, ASoundSetGivesItsQuestionsTrimmedWithTheirLines)
{
    // Columns are found by name, whatever their order, case or surrounding blanks: here the first
    // field is Falsch 3 and the third the round.
    const QByteArray bytes = "Falsch 3 ; FRAGE;runde;Richtig;Falsch 1;Falsch 2;Kategorie\n"
                             " d ;\" Wie heißt\ndas? \";7; Rechts ;b;c;\n"
                             "\n"
                             "h;Wer?;20;e;f;g; Tiere \n";
    const SetChecker::Result result = SetChecker::check(bytes, shortFields);
    ASSERT_EQ(result.faults, QStringList());
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(result.questions.size(), 2);
    const SetQuestion& first = result.questions[0];
    EXPECT_EQ(first.round, 7);
    EXPECT_EQ(first.category, QString());
    EXPECT_EQ(first.text, QStringLiteral("Wie heißt\ndas?"));
    // The right answer comes first, then Falsch 1 to 3, though the file has Falsch 3 in its first
    // column.
    EXPECT_EQ(first.answers, (std::array<QString, 4>{"Rechts", "b", "c", "d"}));
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(result.questions[1].category, QStringLiteral("Tiere"));
    EXPECT_EQ(result.questions[1].line, 4); // the quoted line break is within row 2
}

TEST(QuestionSet, AFileGivesItsNameAndRoundsOrItsFault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Erdkunde 7b.v2.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Header + "9;;A?;a;b;c;d\n2;;B?;a;b;c;d\n9;;C?;a;b;c;d\n");
    // Closing writes out what QFile still buffers; without it the reading by path below could find
    // an incomplete file.
    file.close();
    const QuestionSet set = QuestionSet::read(path, shortFields);
    // Just the last suffix goes; the dot before v2 belongs to the name.
    EXPECT_EQ(set.name, QStringLiteral("Erdkunde 7b.v2"));
    EXPECT_TRUE(set.playable());
    // Rounds 9, 2 and 9 in the file come back sorted and without the repeat.
    EXPECT_EQ(set.rounds(), QList<int>({2, 9}));
    EXPECT_EQ(set.questionsOf(9).size(), 2);

    // A path with no file behind it still gives a set, one that carries its fault like any faulty
    // file.
    const QuestionSet missing = QuestionSet::read(dir.filePath(QStringLiteral("fehlt.csv")), shortFields);
    EXPECT_FALSE(missing.playable());
    EXPECT_EQ(missing.faults, QStringList({QStringLiteral("Die Datei lässt sich nicht lesen.")}));

    // The file that has just played grows to one byte past 5 MB, counted as 5 * 1024 * 1024. Its
    // size is then the one fault, whatever the sound rows at its start hold.
    ASSERT_TRUE(file.resize(5 * 1024 * 1024 + 1));
    EXPECT_EQ(QuestionSet::read(path, shortFields).faults, QStringList({QStringLiteral("Die Datei ist größer als 5 MB.")}));
}

} // namespace
