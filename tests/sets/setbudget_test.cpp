// What a file may cost to check: each costly shape is answered with its one line, a budget spent
// in any reader ends the reading with one line, and a check asked to stop ends at once.
#include "costlyfiles.h"
#include "printing.h"
#include "questionset.h"
#include "setbudget.h"
#include <gtest/gtest.h>
#include <stop_token>

namespace {

const QString TooCostly = QStringLiteral("Die Datei ist zu aufwendig zum Prüfen: sie bräuchte mehr als eine Sekunde oder "
                                         "100 MB. Teile sie in kleinere Fragensets auf oder speichere sie neu.");
const QString BadContent = QStringLiteral("Die Datei ist beschädigt: „content.xml“ ist kein gültiges XML.");

QuestionSet checked(const QByteArray& bytes, SetBudget& budget)
{
    return QuestionSet::fromBytes(QStringLiteral("Teuer"), QString(), bytes, {}, budget);
}

TEST(CostlyFiles, EachIsAnsweredWithItsOneLine)
{
    for (const CostlyFile& file : CostlyFiles::all()) {
        SCOPED_TRACE(file.what);
        const QByteArray bytes = file.bytes();
        ASSERT_LE(bytes.size(), 5 * 1024 * 1024);
        SetBudget budget;
        const QuestionSet set = checked(bytes, budget);
        if (file.answer == QStringLiteral("spielbar")) {
            EXPECT_EQ(set.faults, QStringList());
            ASSERT_EQ(set.questions.size(), 1);
            EXPECT_EQ(set.questions[0].answers[0], QStringLiteral("Paris"));
        } else {
            ASSERT_EQ(set.faults.size(), 1) << set.faults.join(u'\n').toStdString();
            EXPECT_TRUE(set.faults[0].startsWith(file.answer)) << set.faults[0].toStdString(); // a text too long: and what fits
            EXPECT_TRUE(set.questions.isEmpty());
        }
    }
}

// A CSV, an .xlsx and an .ods of a sound set, each big enough to be charged more than the budget
// looks at its clock; the budget spent in time or in memory, wherever the reading is.
struct SpentCase {
    const char* what;
    QByteArray bytes;
};

std::vector<SpentCase> soundFiles()
{
    QByteArray csv = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
    for (int i = 0; i < 2000; ++i)
        csv += "1;Wie heißt Frage " + QByteArray::number(i) + "?;a;b;c;d\n";
    QByteArray rows = CostlyFiles::soundOdsRows();
    for (int i = 0; i < 2000; ++i)
        rows += CostlyFiles::odsRow({QStringLiteral("#2"), QStringLiteral("Frage %1?").arg(i), QStringLiteral("a"),
                                     QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    return {{"a CSV", csv},
            {"an .ods", CostlyFiles::ods(rows)},
            {"an .xlsx", CostlyFiles::xlsx(CostlyFiles::soundSharedTexts(), CostlyFiles::soundXlsxRows(),
                                           "<x>" + QByteArray("<y>zwei</y>").repeated(20000) + "</x>")}};
}

TEST(SetBudget, ASpentBudgetEndsEveryReaderWithItsOneLine)
{
    for (const SpentCase& file : soundFiles()) {
        SCOPED_TRACE(file.what);
        SetBudget plenty;
        EXPECT_TRUE(checked(file.bytes, plenty).playable()) << "the file plays within the budget";
        SetBudget noTime({}, 0);
        const QuestionSet late = checked(file.bytes, noTime);
        EXPECT_EQ(late.faults, QStringList({TooCostly}));
        EXPECT_TRUE(late.questions.isEmpty());
        EXPECT_TRUE(noTime.overBudget());
        EXPECT_FALSE(noTime.stopped());
        SetBudget noRoom({}, SetBudget::MaxProcessorNs, 64 * 1024);
        EXPECT_EQ(checked(file.bytes, noRoom).faults, QStringList({TooCostly}));
        EXPECT_TRUE(noRoom.overBudget());
    }
}

TEST(SetBudget, ACheckAskedToStopEndsAtItsNextChargeWithNothingOfUse)
{
    for (const SpentCase& file : soundFiles()) {
        SCOPED_TRACE(file.what);
        std::stop_source stop;
        stop.request_stop();
        SetBudget budget(stop.get_token());
        const QuestionSet set = checked(file.bytes, budget);
        EXPECT_TRUE(budget.stopped());
        EXPECT_FALSE(budget.overBudget());
        EXPECT_FALSE(set.playable());
    }
}

TEST(SetBudget, MemoryHeldIsCountedUntilItIsLetGo)
{
    SetBudget budget({}, SetBudget::MaxProcessorNs, 1000);
    {
        SetBudgetHold rows(budget, 600);
        EXPECT_TRUE(rows.resize(1000)) << "as much as the budget allows";
        EXPECT_FALSE(budget.exceeded());
        SetBudgetHold more(budget, 0);
        EXPECT_TRUE(more.resize(0));
    }
    EXPECT_EQ(budget.heldBytes(), 0);
    EXPECT_EQ(budget.peakBytes(), 1000);
    SetBudgetHold tooMuch(budget, 1001);
    EXPECT_TRUE(budget.overBudget());
}

// A budget made as every check makes it: a second of the thread's own processor time and
// 100 MB held, not a byte or a tenth of a second more.
TEST(SetBudget, EveryCheckMayCostOneSecondAndOneHundredMegabytes)
{
    SetBudget held;
    SetBudgetHold rows(held, 100'000'000);
    EXPECT_FALSE(held.exceeded()) << "100 MB is allowed";
    SetBudgetHold more(held, 1);
    EXPECT_TRUE(held.overBudget()) << "one byte past 100 MB";

    // The thread's own clock: other work on the machine does not count.
    SetBudget timed;
    volatile quint64 work = 0;
    while (timed.processorNs() < 900'000'000) {
        for (int i = 0; i < 10000; ++i)
            work = work + quint64(i);
        EXPECT_TRUE(timed.spend(100)) << "spent after " << timed.processorNs() << " ns";
    }
    while (timed.processorNs() < 1'100'000'000)
        for (int i = 0; i < 10000; ++i)
            work = work + quint64(i);
    EXPECT_FALSE(timed.spend(SetBudget::UnitsPerLook)) << "still going after 1.1 s";
    EXPECT_TRUE(timed.overBudget());
}

// A part cut off is refused, wherever the cut is, also after all that a set needs of it.
TEST(CutOffParts, AContentCutOffIsRefusedNotReadUpToTheCut)
{
    const QByteArray whole = CostlyFiles::soundOdsRows();
    const qsizetype inRow = whole.indexOf("Paris");
    struct Cut {
        const char* where;
        QByteArray rows;
        QByteArray after; // what follows the table's rows
    };
    const QByteArray tableEnd = "</table:table></office:spreadsheet>";
    const Cut cuts[] = {
        {"in a cell", whole.left(inRow + 3), {}},
        {"after the table", whole + tableEnd, {}},
        {"in a comment after the table", whole + tableEnd + "<!-- Kommentar", {}},
        {"in a comment after the document", whole + tableEnd + "</office:body></office:document-content><!-- Kommentar", {}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        // The part as the zip holds it, cut: the rows and nothing after them.
        const QByteArray content =
            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
            "<table:table>" + cut.rows;
        const QByteArray file = CostlyFiles::odsOfContent(content);
        SetBudget budget;
        EXPECT_EQ(checked(file, budget).faults, QStringList({BadContent}));
    }
    SetBudget budget;
    EXPECT_TRUE(checked(CostlyFiles::ods(whole), budget).playable()) << "the same part whole plays";
}

} // namespace
