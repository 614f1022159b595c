// libFuzzer target for a spreadsheet's XML: any bytes as the content.xml of an .ods, or as the
// shared texts or the sheet of an .xlsx (the first byte chooses), read and checked within the
// budget the game checks with. The check ends within its budget, tells the budget's one line
// when it is spent, and a set it passes holds only questions the board can show.
#include "questionset.h"
#include "setbudget.h"
#include "setchecker.h"
#include "settext.h"
#include "testzip.h"
#include <cstdlib>

namespace {

// Aborts instead of using assert(), which vanishes when NDEBUG is defined; libFuzzer reports the
// abort as a crash and keeps the input.
void require(bool holds)
{
    if (!holds)
        std::abort();
}

// Serves both as the namespace of the workbook's r:id and as the start of each relationship type,
// so the two cannot drift apart.
const QByteArray Rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray ods(const QByteArray& content)
{
    return TestZip::of({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                        {QStringLiteral("content.xml"), content}});
}

// The parts form a chain: the package's relationships lead to the workbook, whose sheet names
// rId1, and the workbook's own relationships resolve rId1 to the sheet and rId2 to the shared
// texts. With this frame fixed, the fuzzed bytes reach the XML readers instead of failing on a
// missing part.
QByteArray xlsx(const QByteArray& shared, const QByteArray& sheet)
{
    return TestZip::of({
        {QStringLiteral("_rels/.rels"), "<Relationships><Relationship Id=\"rId1\" Type=\"" + Rel
                                            + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<workbook xmlns:r=\"" + Rel + "\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + Rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + Rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {QStringLiteral("xl/sharedStrings.xml"), shared},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
    });
}

// Texts 0 to 5 are the header, 6 the question and 7 to 10 its answers; SoundSheet refers to them
// by these numbers, so the order must stay.
const QByteArray SoundShared = "<sst><si><t>Runde</t></si><si><t>Frage</t></si><si><t>Richtig</t></si><si><t>Falsch 1</t></si>"
                               "<si><t>Falsch 2</t></si><si><t>Falsch 3</t></si><si><t>Was?</t></si><si><t>a</t></si>"
                               "<si><t>b</t></si><si><t>c</t></si><si><t>d</t></si></sst>";
const QByteArray SoundSheet = "<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c>"
                              "<c t=\"s\"><v>3</v></c><c t=\"s\"><v>4</v></c><c t=\"s\"><v>5</v></c></row><row r=\"2\"><c><v>1</v></c>"
                              "<c t=\"s\"><v>6</v></c><c t=\"s\"><v>7</v></c><c t=\"s\"><v>8</v></c><c t=\"s\"><v>9</v></c>"
                              "<c t=\"s\"><v>10</v></c></row></sheetData></worksheet>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // libFuzzer also runs the empty input, which has no first byte to choose by.
    if (size < 1)
        return 0;
    const QByteArray xml(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QByteArray file;
    // The remainder picks the target: a first byte of 65 leaves 2, so the rest becomes the sheet
    // beside sound shared texts. The part that is not fuzzed stays sound, so a fuzzed one can
    // still lead to a playable set.
    switch (data[0] % 3) {
    case 0: file = ods(xml); break;
    case 1: file = xlsx(xml, SoundSheet); break;
    default: file = xlsx(SoundShared, xml); break;
    }
    SetBudget budget;
    const QuestionSet set = QuestionSet::fromBytes(QStringLiteral("Fuzz"), QString(), file, {}, budget);
    require(set.faults.size() <= SetChecker::MaxFaults + 1);
    require(set.faults.isEmpty() || set.questions.isEmpty());
    // Once the budget is spent, its own line must stand alone, without faults found before.
    require(!budget.overBudget() || set.faults == QStringList{SetBudget::fault()});
    for (const QString& fault : set.faults)
        require(fault.size() <= 200 && !fault.contains(u'\n'));
    for (const SetQuestion& q : set.questions) {
        require(q.round >= 1 && q.round <= 20);
        // The text must already be in its stored form: storing it once more may change nothing.
        require(!SetText::isBlank(q.text) && q.text.size() <= SetChecker::MaxTextLength && q.text == SetText::stored(q.text));
        for (const QString& answer : q.answers)
            require(!SetText::isBlank(answer) && answer.size() <= SetChecker::MaxShortTextLength);
    }
    return 0;
}
