// Pictures placed in a spreadsheet's rows, in files LibreOffice saved (sheets/bilder.*): each
// reaches the question of its row with its words, a row without one has none. When LibreOffice
// is installed, the files are made afresh from their source and read the same.
#include "printing.h"
#include "picturefile.h"
#include "questionset.h"
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Sheets = QStringLiteral(SHEETS_DIR);

void expectThePicturesOfTheirRows(const QString& path)
{
    const QuestionSet set = QuestionSet::read(path, {});
    ASSERT_EQ(set.faults, QStringList{});
    ASSERT_EQ(set.questions.size(), 3);
    EXPECT_EQ(set.questions[0].line, 2);
    EXPECT_EQ(PictureFile::kindOf(set.questions[0].picture.bytes), QByteArray("png"));
    EXPECT_EQ(set.questions[0].picture.text, QStringLiteral("Eine Flagge mit rotem und weißem Feld"));
    EXPECT_EQ(PictureFile::kindOf(set.questions[1].picture.bytes), QByteArray("png"));
    EXPECT_EQ(set.questions[1].picture.text, QStringLiteral("Ein grünes Blatt mit gewelltem Rand"));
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
    fods.replace("Eine Flagge mit rotem und weißem Feld", "");
    const QString path = dir.filePath(QStringLiteral("ohne.fods"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(fods);
    out.close();
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QProcess soffice;
    soffice.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                  {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")), QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), QStringLiteral("ods"), QStringLiteral("--outdir"), dir.path(), path});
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
    python.setStandardOutputFile(dir.filePath(QStringLiteral("bilder.fods")));
    python.start(QStringLiteral("python3"), {Sheets + QStringLiteral("/source/bilder.py")});
    ASSERT_TRUE(python.waitForFinished(60000));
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

} // namespace
