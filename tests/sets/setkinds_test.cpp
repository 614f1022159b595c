// The kinds of question in a set: the column "Art" and what each kind asks of its row.
#include "printing.h"
#include "setchecker.h"
#include "settemplate.h"
#include <gtest/gtest.h>

namespace {

const QByteArray KindHeader = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Art;Einheit;Toleranz\n";

// One limit of 30 characters for all fields. The questions below have to stay within it too: "Wie
// viele Einwohner hat Köln?" has 29.
bool roomyFields(SetField, const QString& text) { return text.size() <= 30; }

// rows follow KindHeader and so need its ten columns. faults are expected in the order of the
// rows; an empty list means that the rows are sound.
struct KindFaultCase {
    const char* what;
    QByteArray rows;
    QStringList faults;
};

TEST(SetKinds, EachKindsRulesWithRowAndColumn)
{
    const std::vector<KindFaultCase> cases = {
        {"each kind sound", "1;;Was?;a;b;c;d;;;\n2;;Die Erde ist rund.;Wahr;;;;Wahr/Falsch;;\n"
                            "3;;Wie hoch ist der Kölner Dom?;157;;;;Schätzen;Meter;5\n4;;Was?;a;b;c;d;auswahl;;\n",
         {}},
        {"an unknown kind", "1;;Was?;a;b;c;d;Lückentext;;\n",
         {"Zeile 2, Spalte Art: „Lückentext“ ist keine Art (leer, „Auswahl“, „Wahr/Falsch“ oder „Schätzen“)."}},
        {"Wahr/Falsch with another word", "1;;Die Erde ist rund.;Vielleicht;;;;Wahr/Falsch;;\n",
         {"Zeile 2, Spalte Richtig: „Vielleicht“ ist weder „Wahr“ noch „Falsch“."}},
        {"Wahr/Falsch with nothing right", "1;;Die Erde ist rund.;;;;;Wahr/Falsch;;\n",
         {"Zeile 2, Spalte Richtig: Bei Wahr/Falsch steht hier „Wahr“ oder „Falsch“."}},
        {"Wahr/Falsch with a wrong answer", "1;;Die Erde ist rund.;falsch;Wahr;;;Wahr/Falsch;;\n",
         {"Zeile 2, Spalte Falsch 1: Eine Wahr/Falsch-Frage hat keine falschen Antworten; die Zelle bleibt leer."}},
        {"Schätzen without a number", "1;;Wie hoch?;sehr hoch;;;;Schätzen;Meter;\n",
         {"Zeile 2, Spalte Richtig: „sehr hoch“ ist keine Zahl (z. B. 157 oder 3,5)."}},
        {"Schätzen with nothing right", "1;;Wie hoch?;;;;;Schätzen;;\n",
         {"Zeile 2, Spalte Richtig: Eine Schätzfrage braucht hier die richtige Zahl."}},
        {"tolerances out of 0 to 100 or none", "1;;A?;1;;;;Schätzen;;101\n2;;B?;1;;;;Schätzen;;-1\n3;;C?;1;;;;Schätzen;;viel\n"
                                              "4;;D?;1;;;;Schätzen;;100 %\n5;;E?;1;;;;Schätzen;;0\n",
         {"Zeile 2, Spalte Toleranz: „101“ ist keine Toleranz von 0 bis 100 %.",
          "Zeile 3, Spalte Toleranz: „-1“ ist keine Toleranz von 0 bis 100 %.",
          "Zeile 4, Spalte Toleranz: „viel“ ist keine Toleranz von 0 bis 100 %."}},
        {"a unit or tolerance on another kind", "1;;Was?;a;b;c;d;;Meter;\n2;;Wahr?;Wahr;;;;Wahr/Falsch;;5\n",
         {"Zeile 2, Spalte Einheit: Nur eine Schätzfrage hat eine Einheit; die Zelle bleibt leer.",
          "Zeile 3, Spalte Toleranz: Nur eine Schätzfrage hat eine Toleranz; die Zelle bleibt leer."}},
        {"a number with its unit too long for an answer's field", "1;;Wie weit?;1234567;;;;Schätzen;Lichtjahre bis zum Rand;\n",
         {"Zeile 2: Die Zahl mit ihrer Einheit ist zu lang für das Antwortfeld: es passen etwa 27 Zeichen, „1.234.567 Lichtjahre bis zu…“"}},
        {"a choice still needs its wrong answers", "1;;Was?;a;;c;d;Auswahl;;\n", {"Zeile 2: „Falsch 1“ ist leer."}},
    };
    for (const KindFaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SetChecker::Result result = SetChecker::check(KindHeader + c.rows, roomyFields);
        EXPECT_EQ(result.faults, c.faults);
        // All or nothing: one fault empties the list of questions. In the case of the tolerances
        // two of the five rows are sound, and still no question comes out.
        EXPECT_EQ(result.questions.isEmpty(), !c.faults.isEmpty());
    }
}

TEST(SetKinds, EachKindGivesItsAnswersAsTheBoardShowsThem)
{
    // The spellings differ on purpose: "falsch", "WAHR", "wahr/falsch" and "schätzen" must be
    // taken whatever their case, and "2,5 %" must lose its sign.
    const SetChecker::Result result = SetChecker::check(
        KindHeader + "1;;Die Erde ist eine Scheibe.;falsch;;;;wahr/falsch;;\n"
                     "2;;Die Erde ist rund.;WAHR;;;;Wahr/Falsch;;\n"
                     "3;;Wie hoch ist der Kölner Dom?;157,2;;;;Schätzen;Meter;2,5 %\n"
                     "4;;Wie viele Einwohner hat Köln?;1.084.000;;;;schätzen;;\n"
                     "5;;Was?;a;b;c;d;;;\n",
        roomyFields);
    // An ASSERT, as is the count below it: with fewer questions the indexes that follow would
    // reach past the end of the list.
    ASSERT_EQ(result.faults, QStringList());
    ASSERT_EQ(result.questions.size(), 5);
    const auto& q = result.questions;
    EXPECT_EQ(q[0].kind, QuestionKind::TrueFalse);
    // The right answer comes first, in the board's spelling and not the row's, then the other
    // word. The two places left over stay empty.
    EXPECT_EQ(q[0].answers, (std::array<QString, 4>{"Falsch", "Wahr", "", ""}));
    EXPECT_EQ(q[1].answers, (std::array<QString, 4>{"Wahr", "Falsch", "", ""}));
    EXPECT_EQ(q[2].kind, QuestionKind::Estimate);
    // The comma is the decimal sign and the dot groups thousands: "157,2" is 157.2 here, and
    // "1.084.000" further down is 1084000, not 1.084.
    EXPECT_DOUBLE_EQ(q[2].estimate.right, 157.2);
    EXPECT_EQ(q[2].estimate.unit, "Meter");
    EXPECT_DOUBLE_EQ(q[2].estimate.tolerance, 2.5);
    EXPECT_EQ(q[2].answers[0], "157,2 Meter");
    EXPECT_DOUBLE_EQ(q[3].estimate.right, 1084000);
    // The row leaves its tolerance empty, which gives 10.
    EXPECT_DOUBLE_EQ(q[3].estimate.tolerance, 10);
    EXPECT_EQ(q[3].answers[0], "1.084.000");
    EXPECT_EQ(q[4].kind, QuestionKind::Choice);
}

TEST(SetKinds, ASetWithoutTheNewColumnsIsReadAsBefore)
{
    // The header lacks Kategorie, Art, Einheit and Toleranz. A missing Art column means the same
    // as an empty cell: a choice of four answers.
    const SetChecker::Result result = SetChecker::check("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;a;b;c;d\n", roomyFields);
    ASSERT_EQ(result.faults, QStringList());
    ASSERT_EQ(result.questions.size(), 1);
    EXPECT_EQ(result.questions[0].kind, QuestionKind::Choice);
}

}

namespace {

// "Vorlage speichern…" as CSV: one question of each kind, every one without a fault.
TEST(SetKinds, TheCsvTemplateHasAQuestionOfEachKind)
{
    const SetChecker::Result result = SetChecker::check(SetTemplate::bytes(), {});
    ASSERT_EQ(result.faults, QStringList());
    ASSERT_EQ(result.questions.size(), 4);
    // The order of the template's rows is fixed here by index, so a row added or moved in
    // SetTemplate needs these lines changed too.
    EXPECT_EQ(result.questions[1].kind, QuestionKind::Choice);
    EXPECT_EQ(result.questions[2].kind, QuestionKind::TrueFalse);
    EXPECT_EQ(result.questions[2].answers[0], "Wahr");
    EXPECT_EQ(result.questions[3].kind, QuestionKind::Estimate);
    EXPECT_EQ(result.questions[3].answers[0], "157 Meter");
    EXPECT_DOUBLE_EQ(result.questions[3].estimate.tolerance, 10);
}

}
