// A spreadsheet's XML with its comments and instructions dropped and its CDATA sections as
// escaped text, however the part is cut into pieces while it is unpacked; and the texts an .ods
// builds of its repeated spaces.
#include "costlyfiles.h"
#include "printing.h"
#include "questionset.h"
#include "sheetxmlfilter.h"
#include <gtest/gtest.h>

namespace {

// The document handed over in two pieces cut at `at`, and what the filter makes of them.
QByteArray filteredInTwo(const QByteArray& document, qsizetype at, bool* unfinished)
{
    SheetXmlFilter filter;
    QByteArray out = filter.filtered(QByteArrayView(document).first(at));
    out += filter.filtered(QByteArrayView(document).sliced(at));
    out += filter.rest();
    *unfinished = filter.unfinished();
    return out;
}

TEST(SheetXmlFilter, DropsCommentsAndInstructionsAndEscapesDataWhereverThePiecesEnd)
{
    const struct {
        const char* what;
        QByteArray document;
        QByteArray filtered;
        bool unfinished;
    } cases[] = {
        {"a comment", "<t>Pa<!-- <t>x</t> -- -->ris</t>", "<t>Paris</t>", false},
        {"an instruction and the declaration", "<?xml version=\"1.0\"?><t>a<?pi b?>c</t>", "<t>ac</t>", false},
        {"a CDATA section", "<t><![CDATA[Tom & Jerry <3 ]]]></t>", "<t>Tom &amp; Jerry &lt;3 ]</t>", false},
        {"a document type is left to the reader", "<!DOCTYPE t><t/>", "<!DOCTYPE t><t/>", false},
        {"a comment never closed", "<t>a<!-- b", "<t>a", true},
        {"a CDATA section never closed", "<t><![CDATA[a", "<t>", true},
        {"a mark cut off as it opens", "<t>a</t><!-", "<t>a</t><!-", false},
    };
    for (const auto& c : cases) {
        for (qsizetype at = 0; at <= c.document.size(); ++at) {
            SCOPED_TRACE(std::string(c.what) + ", cut at " + std::to_string(at));
            bool unfinished = false;
            EXPECT_EQ(filteredInTwo(c.document, at, &unfinished), c.filtered);
            EXPECT_EQ(unfinished, c.unfinished);
        }
    }
}

// An answer made of repeated spaces between two letters, in an .ods: too long exactly when the
// spaces are more than the answer's field holds, whatever marks they are written with.
TEST(OdsSpaces, RepeatedSpacesCountAsTheyStand)
{
    const QString tooLong = QStringLiteral("Zeile 2: „Richtig“ ist zu lang für das Antwortfeld");
    const struct {
        const char* what;
        QString answer;
        bool fits;
    } cases[] = {
        {"100 spaces", QStringLiteral("a<text:s text:c=\"100\"/>b"), true},
        {"118 spaces", QStringLiteral("a<text:s text:c=\"118\"/>b"), true},
        {"119 spaces", QStringLiteral("a<text:s text:c=\"119\"/>b"), false},
        {"a thousand spaces", QStringLiteral("a<text:s text:c=\"1000\"/>b"), false},
        {"a million spaces in a thousand marks", QStringLiteral("a") + QStringLiteral("<text:s text:c=\"1000\"/>").repeated(1000) + u'b', false},
        {"a million spaces at the ends", QStringLiteral("<text:s text:c=\"1000\"/>").repeated(500) + u'a' + QStringLiteral("<text:s text:c=\"1000\"/>").repeated(500), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray rows = CostlyFiles::odsRow({QStringLiteral("Runde"), QStringLiteral("Frage"), QStringLiteral("Richtig"),
                                                     QStringLiteral("Falsch 1"), QStringLiteral("Falsch 2"), QStringLiteral("Falsch 3")})
            + CostlyFiles::odsRow({QStringLiteral("#1"), QStringLiteral("Was?"), c.answer, QStringLiteral("x"),
                                   QStringLiteral("y"), QStringLiteral("z")});
        const QuestionSet set = QuestionSet::fromBytes(QStringLiteral("Leer"), QString(), CostlyFiles::ods(rows), {});
        if (c.fits) {
            EXPECT_EQ(set.faults, QStringList());
        } else {
            ASSERT_EQ(set.faults.size(), 1);
            EXPECT_TRUE(set.faults[0].startsWith(tooLong)) << set.faults[0].toStdString(); // and what fits, perhaps
        }
    }
}

} // namespace
