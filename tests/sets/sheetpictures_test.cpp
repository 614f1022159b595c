// Pictures placed in a spreadsheet's rows, in files LibreOffice saved (sheets/bilder.*): each
// reaches the question of its row with its words, a row without one has none. When LibreOffice
// is installed, the files are made afresh from their source and read the same.
#include "printing.h"
#include "picturefile.h"
#include "questionset.h"
#include "sheetarchive.h"
#include "testpictures.h"
#include "testzip.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks that QuestionSet gives each spreadsheet row its own placed picture, together with that
// picture's name and words. One shared helper states what the three questions must hold, and it is
// run on the kept .ods and .xlsx and on copies converted during the test. Other tests alter one
// thing, either the words in the source or one part of the .xlsx zip, and expect exactly one fault
// naming row 2. Tests that convert run soffice as a separate process and skip themselves where it
// isn't found.
const QString Sheets = QStringLiteral(SHEETS_DIR);

// The ASSERT lines end only this helper, not the test that called it, so a caller with several
// files still goes on to the next one.
void expectThePicturesOfTheirRows(const QString& path)
{
    const QuestionSet set = QuestionSet::read(path, {});
    // Both assertions must stop here: the lines below index questions 0 to 2 and would run past
    // the list if reading had failed.
    ASSERT_EQ(set.faults, QStringList{});
    ASSERT_EQ(set.questions.size(), 3);
    // Rows are counted as the spreadsheet numbers them, so with the header in row 1 the first
    // question is in row 2.
    EXPECT_EQ(set.questions[0].line, 2);
    EXPECT_EQ(PictureFile::kindOf(set.questions[0].picture.bytes), QByteArray("png"));
    EXPECT_EQ(set.questions[0].picture.text, QStringLiteral("Eine Flagge mit rotem und weißem Feld"));
    EXPECT_EQ(PictureFile::kindOf(set.questions[1].picture.bytes), QByteArray("png"));
    EXPECT_EQ(set.questions[1].picture.text, QStringLiteral("Ein grünes Blatt mit gewelltem Rand"));
    // Guards against one picture being handed to both rows, which the two checks for "png" would
    // let through.
    EXPECT_NE(set.questions[0].picture.bytes, set.questions[1].picture.bytes);
    EXPECT_EQ(set.questions[0].picture.name, QStringLiteral("Flagge"));
    EXPECT_TRUE(set.questions[2].picture.isEmpty());
}

TEST(SheetPictures, LibreOfficesOdsGivesEachRowItsPicture) { expectThePicturesOfTheirRows(Sheets + QStringLiteral("/bilder.ods")); }

TEST(SheetPictures, LibreOfficesXlsxGivesEachRowItsPicture) { expectThePicturesOfTheirRows(Sheets + QStringLiteral("/bilder.xlsx")); }

TEST(SheetPictures, APlacedPictureNeedsItsWordsAsANamedOneDoes)
{
    // The same file with the words of the first picture taken out.
    QTemporaryDir dir;
    QFile source(Sheets + QStringLiteral("/source/bilder.fods"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray fods = source.readAll();
    // Works on the raw UTF-8 bytes, so the literal must match the source's wording exactly; if it
    // is not found nothing changes, and the expected fault below won't appear.
    fods.replace("Eine Flagge mit rotem und weißem Feld", "");
    const QString path = dir.filePath(QStringLiteral("ohne.fods"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(fods);
    // Closing flushes the bytes to disk before soffice, a separate process, opens the file.
    out.close();
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QProcess soffice;
    // A profile inside the temporary folder keeps this run apart from a LibreOffice the user has
    // open, which would otherwise take over the request. The result takes the input's base name,
    // so ohne.fods becomes ohne.ods.
    soffice.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                  {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")), QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), QStringLiteral("ods"), QStringLiteral("--outdir"), dir.path(), path});
    // True only means that the process ended within two minutes, not that it converted anything; a
    // missing result shows up in the faults compared below.
    ASSERT_TRUE(soffice.waitForFinished(120000));
    const QuestionSet set = QuestionSet::read(dir.filePath(QStringLiteral("ohne.ods")), {});
    EXPECT_EQ(set.faults, QStringList{QStringLiteral("Zeile 2: Zum Bild „Flagge“ fehlt der „Bildtext“: "
                                                     "jedes Bild braucht Worte für alle, die es nicht sehen.")});
}

TEST(SheetPictures, LibreOfficeMakesTheFilesAfreshAsTheyAreKept)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    QProcess python;
    // The script prints the document to standard output, and the redirection has to be set before
    // start to take effect.
    python.setStandardOutputFile(dir.filePath(QStringLiteral("bilder.fods")));
    python.start(QStringLiteral("python3"), {Sheets + QStringLiteral("/source/bilder.py")});
    ASSERT_TRUE(python.waitForFinished(60000));
    // The two conversions share one profile, so they run one after the other: each is waited for
    // before the next starts.
    for (const QString kind : {QStringLiteral("ods"), QStringLiteral("xlsx")}) {
        QProcess soffice;
        soffice.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                      {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"), kind, QStringLiteral("--outdir"),
                       dir.filePath(QStringLiteral("out")), dir.filePath(QStringLiteral("bilder.fods"))});
        ASSERT_TRUE(soffice.waitForFinished(120000));
        SCOPED_TRACE(kind.toStdString());
        expectThePicturesOfTheirRows(dir.filePath(QStringLiteral("out/bilder.") + kind));
    }
}

// LibreOffice's .xlsx with its first picture's part or relation swapped for a hostile one.
QByteArray bilderXlsxWith(const QString& part, const QByteArray& bytes)
{
    QFile file(Sheets + QStringLiteral("/bilder.xlsx"));
    // Empty bytes signal that the kept file couldn't be opened; the caller asserts on this before
    // reading on.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Held in a named variable because the archive reads the bytes where they lie, so they must
    // outlive it.
    const QByteArray original = file.readAll();
    SheetArchive archive(original);
    QList<ZipPart> parts;
    // Only parts listed here reach the new zip. A name passed in that is missing from the list
    // swaps nothing, and the case would then test the unchanged file.
    for (const char* name : {"_rels/.rels", "xl/workbook.xml", "xl/styles.xml", "xl/worksheets/_rels/sheet1.xml.rels",
                             "xl/worksheets/sheet1.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                             "xl/media/image1.png", "xl/media/image2.png", "xl/drawings/_rels/drawing1.xml.rels",
                             "xl/drawings/drawing1.xml", "[Content_Types].xml"}) {
        const QString n = QString::fromLatin1(name);
        parts.append({n, n == part ? bytes : archive.wholePart(n)});
    }
    return TestZip::of(parts);
}

struct HostilePlaced {
    const char* what;
    QString part;
    QByteArray bytes;
    // The whole list of faults expected, so the swap must not disturb the other rows.
    QString fault;
};

TEST(SheetPictures, AHostilePicturePlacedInARowIsRefusedWithItsRow)
{
    // Relative to xl/drawings, two steps up reach the zip's root and the other two climb beyond
    // it. rId2 still points to the second picture, so only the first row loses its own.
    const QByteArray outside =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
        "Target=\"../../../../etc/passwd\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"../media/image2.png\"/>"
        "</Relationships>";
    // The third case expects the same message as the GIF: a target that leads out of the zip is
    // reported as a picture of no accepted kind, and nothing of the path appears in the fault.
    const std::vector<HostilePlaced> cases = {
        {"a GIF as the picture", QStringLiteral("xl/media/image1.png"), TestPictures::gif(),
         QStringLiteral("Zeile 2: Das Bild „Flagge“ ist kein PNG-, JPEG- oder WebP-Bild.")},
        {"a PNG declaring 100,000 x 100,000 pixels", QStringLiteral("xl/media/image1.png"),
         TestPictures::declaredPng(100'000, 100'000, false),
         QStringLiteral("Zeile 2: Das Bild „Flagge“ ist zu groß: höchstens 4096 × 4096 Pixel, es hat 100.000 × 100.000.")},
        {"a relation to a file outside the zip", QStringLiteral("xl/drawings/_rels/drawing1.xml.rels"), outside,
         QStringLiteral("Zeile 2: Das Bild „Flagge“ ist kein PNG-, JPEG- oder WebP-Bild.")},
    };
    for (const HostilePlaced& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = bilderXlsxWith(c.part, c.bytes);
        ASSERT_FALSE(bytes.isEmpty());
        const QuestionSet set = QuestionSet::fromBytes(QStringLiteral("bilder"), QStringLiteral("/nirgends/bilder.xlsx"), bytes, {});
        EXPECT_EQ(set.faults, QStringList{c.fault});
    }
}

} // namespace
