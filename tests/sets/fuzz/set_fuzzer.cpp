// libFuzzer target for reading and checking a player's set. Any bytes as a file: the check ends
// within the budget the game checks with (telling its one line when it is spent), tells at most
// its first faults and one line for the rest, quotes texts short, and a set it passes holds only
// questions the board can show.
#include "setbudget.h"
#include "setchecker.h"
#include "settext.h"
#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// A stand-in for the window's measure, cheap and strict enough to fault some texts.
bool shortFields(SetField field, const QString& text) { return text.size() <= (field == SetField::Question ? 150 : 40); }

void requireSound(const SetChecker::Result& result)
{
    require(result.faults.size() <= SetChecker::MaxFaults + 1);
    require(result.faults.isEmpty() || result.questions.isEmpty());
    // A fault is a line of a sentence and a short quote at most.
    for (const QString& fault : result.faults)
        require(fault.size() <= 200 && !fault.contains(u'\n'));
    int line = 0;
    for (const SetQuestion& q : result.questions) {
        require(q.round >= 1 && q.round <= 20 && q.line > line);
        line = q.line;
        require(!SetText::isBlank(q.text) && q.text.size() <= SetChecker::MaxTextLength);
        require(q.text == SetText::stored(q.text));
        for (const QString& answer : q.answers)
            require(!SetText::isBlank(answer) && answer.size() <= SetChecker::MaxShortTextLength);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    SetBudget budget;
    const SetChecker::Result unmeasured = SetChecker::check(file, {}, budget);
    requireSound(unmeasured);
    require(!budget.overBudget() || unmeasured.faults == QStringList{SetBudget::fault()});
    if (budget.overBudget())
        return 0;
    // A file of megabytes is checked once: under the sanitizers each check of it takes seconds.
    if (file.size() > (1 << 20))
        return 0;
    const SetChecker::Result measured = SetChecker::check(file, shortFields);
    requireSound(measured);
    // A measure can only find more faults, never fewer.
    require(!measured.faults.isEmpty() || unmeasured.faults.isEmpty());
    // Rows read once check alike when handed in again.
    if (const std::optional<CsvTable> table = CsvRows::readTable(file, SetChecker::MaxQuestions + 2)) {
        const SetChecker::Result again = SetChecker::checkRows(table->rows, {});
        requireSound(again);
        if (table->strayLines.isEmpty() && !table->unclosedLine)
            require(again.faults == unmeasured.faults && again.questions.size() == unmeasured.questions.size());
    }
    return 0;
}
