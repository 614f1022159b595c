// A set's pictures read as untrusted files: each row's picture beside the set, checked by its
// own bytes, its header and its end, within a picture's and a set's limits and the set's budget.
// Each case is a folder of pictures and a row naming one, and what the player is told.
#include "printing.h"
#include "questionset.h"
#include "setbudget.h"
#include "setdocumentfile.h"
#include "setfolder.h"
#include "testpictures.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes real files, a set Klasse7b.csv and its picture folder Klasse7b/, and lets
// QuestionSet::read load both. Pictures have to be put in place before read() is called, as the
// set is loaded there and then; the test keeps the SetBudget it passed in and can look at it
// afterwards. The refused pictures form a table, each with a function that plants the file and the
// exact fault expected, run by one loop. The last tests take a sound set through an import and
// through the editor's load and save, then read it again from disk.
const QByteArray PictureHeader = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\n";

// The set Klasse7b.csv with its folder Klasse7b/ in a temporary folder.
class PictureSet : public ::testing::Test {
protected:
    // Gives the path and creates nothing; a test that never calls put() has no picture folder at
    // all.
    QString folder() const { return dir_.filePath(QStringLiteral("Klasse7b")); }
    // Makes the folders on the way, so a name such as "karten/peru.png" works. The ASSERT is
    // possible because the function returns void; read() returns a set and has to use EXPECT.
    void put(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(folder() + u'/' + name).path());
        QFile file(folder() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QuestionSet read(const QByteArray& rows, SetBudget& budget)
    {
        const QString path = dir_.filePath(QStringLiteral("Klasse7b.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PictureHeader + rows);
        // QFile buffers what is written. Without closing, the set opened by its path on the next
        // line could come out empty or cut short.
        file.close();
        return QuestionSet::read(path, {}, nullptr, budget);
    }
    QTemporaryDir dir_;
};

// Fills the eight columns of PictureHeader. The words may hold commas, as in "Rot, weiß, rot", but
// a semicolon would start another column.
QByteArray row(int round, const QByteArray& picture, const QByteArray& words)
{
    return QByteArray::number(round) + ";Welches Land hat diese Flagge?;Peru;Chile;Kanada;Japan;" + picture + ";" + words + "\n";
}

TEST_F(PictureSet, EachKindIsTakenWithItsWords)
{
    for (const char* kind : {"png", "jpeg", "webp"})
        put(QStringLiteral("flagge.") + QLatin1String(kind), TestPictures::sound(kind));
    put(QStringLiteral("karten/peru.png"), TestPictures::sound("png"));
    SetBudget budget;
    const QuestionSet set = read(row(1, "flagge.png", "Rot, weiß, rot") + row(2, "flagge.jpeg", "Ein Blatt")
                                     + row(3, "flagge.webp", "Ein Stern") + row(4, "karten/peru.png", "Die Karte")
                                     + row(5, "", ""),
                                 budget);
    ASSERT_EQ(set.faults, QStringList{});
    ASSERT_EQ(set.questions.size(), 5);
    // The question keeps the bytes of the file as they are, not a picture decoded and packed
    // again.
    EXPECT_EQ(set.questions[0].picture.bytes, TestPictures::sound("png"));
    EXPECT_EQ(set.questions[0].picture.text, QStringLiteral("Rot, weiß, rot"));
    EXPECT_EQ(set.questions[1].picture.text, QStringLiteral("Ein Blatt"));
    EXPECT_EQ(set.questions[2].picture.bytes, TestPictures::sound("webp"));
    // The name stays as the row wrote it, subfolder included.
    EXPECT_EQ(set.questions[3].picture.name, QStringLiteral("karten/peru.png"));
    // Both cells empty is no fault: a question without a picture is allowed in a set that has the
    // columns.
    EXPECT_TRUE(set.questions[4].picture.isEmpty());
}

struct Hostile {
    const char* what;
    std::function<void(const QString& folder)> make; // puts the picture x.png (or what the row names) in place
    // What the row puts under Bild. A "|" splits off the Bildtext: "x.png|" gives the picture
    // x.png with no words, while a plain "x.png" gets "Ein Bild".
    QByteArray named;
    QString fault;
};

// A free function, since the table's lambdas have no fixture to call. It makes no folders; the
// loop creates the picture folder before each case.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The lambda holds its own copy of the bytes, since the table lives on after the temporaries it
// was built from. The file is called x.png whatever it holds, so a JPEG or a GIF arrives under a
// false ending.
std::function<void(const QString&)> picture(QByteArray bytes)
{
    return [bytes](const QString& folder) { write(folder + QStringLiteral("/x.png"), bytes); };
}

const std::vector<Hostile>& hostilePictures()
{
    // The order of the checks shows in the faults. A JPEG cut off under the name x.png is "not
    // readable" rather than "no PNG, JPEG or WebP", so its bytes decide the kind and not its name.
    // The first 8 bytes of a PNG are its signature: enough to pass as a PNG, too little to be
    // read. With 4097 × 8 pixels, one side over 4096 is enough to be refused, however few pixels
    // there are in all.
    static const std::vector<Hostile> cases = {
        {"a PNG declaring 100,000 x 100,000 pixels", picture(TestPictures::declaredPng(100'000, 100'000, false)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist zu groß: höchstens 4096 × 4096 Pixel, es hat 100.000 × 100.000.")},
        {"a decompression bomb: 30 KB that unpack to 16384 x 16384 pixels",
         picture(TestPictures::declaredPng(16384, 16384, true)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist zu groß: höchstens 4096 × 4096 Pixel, es hat 16.384 × 16.384.")},
        {"a PNG of 4097 pixels across", picture(TestPictures::declaredPng(4097, 8, true)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist zu groß: höchstens 4096 × 4096 Pixel, es hat 4.097 × 8.")},
        {"a JPEG cut off", picture(TestPictures::sound("jpeg", 640, 480).chopped(200)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ lässt sich nicht lesen.")},
        {"a PNG cut off", picture(TestPictures::sound("png", 640, 480).chopped(30)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ lässt sich nicht lesen.")},
        {"a PNG header and nothing else", picture(TestPictures::sound("png").left(8)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ lässt sich nicht lesen.")},
        {"a GIF renamed PNG", picture(TestPictures::gif()), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist kein PNG-, JPEG- oder WebP-Bild.")},
        {"an SVG", [](const QString& f) { write(f + QStringLiteral("/x.svg"), TestPictures::svg()); }, "x.svg",
         QStringLiteral("Zeile 2: Das Bild „x.svg“ ist kein PNG-, JPEG- oder WebP-Bild.")},
        {"an empty file", picture({}), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist kein PNG-, JPEG- oder WebP-Bild.")},
        {"a picture of more than 2 MB", picture(TestPictures::noisyPng(2'200'000)), "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist größer als 2 MB.")},
        {"a path with ..", [](const QString& f) { write(f + QStringLiteral("/../x.png"), TestPictures::sound("png")); },
         "../x.png",
         QStringLiteral("Zeile 2: Das Bild „../x.png“ liegt nicht im Ordner des Fragensets (kein „..“, kein Pfad ab „/“).")},
        {"an absolute path", [](const QString&) {}, "/etc/passwd",
         QStringLiteral("Zeile 2: Das Bild „/etc/passwd“ liegt nicht im Ordner des Fragensets (kein „..“, kein Pfad ab „/“).")},
        {"a link to /dev/zero", [](const QString& f) { QFile::link(QStringLiteral("/dev/zero"), f + QStringLiteral("/x.png")); },
         "x.png",
         QStringLiteral("Zeile 2: Das Bild „x.png“ ist eine Verknüpfung (ein symbolischer Link) und wird darum nicht gelesen.")},
        {"a folder that is a link out of the set's folder",
         [](const QString& f) {
             // The picture itself is sound and an ordinary file. The fault lies in "raus", a link
             // on the way to it that leads to the parent folder, so looking at the last part of
             // the path alone would not notice it.
             write(f + QStringLiteral("/../x.png"), TestPictures::sound("png"));
             QFile::link(f + QStringLiteral("/.."), f + QStringLiteral("/raus"));
         },
         "raus/x.png",
         QStringLiteral("Zeile 2: Das Bild „raus/x.png“ ist eine Verknüpfung (ein symbolischer Link) und wird darum nicht gelesen.")},
        {"a pipe, never waited on", [](const QString& f) { ::mkfifo(QFile::encodeName(f + QStringLiteral("/x.png")).constData(), 0600); },
         "x.png", QStringLiteral("Zeile 2: Das Bild „x.png“ ist keine gewöhnliche Datei und wird darum nicht gelesen.")},
        {"a picture that is not there", [](const QString&) {}, "fehlt.png",
         QStringLiteral("Zeile 2: Das Bild „fehlt.png“ gibt es nicht im Ordner des Fragensets.")},
        {"a picture without its words", picture(TestPictures::sound("png")), "x.png|",
         QStringLiteral("Zeile 2: Zum Bild „x.png“ fehlt der „Bildtext“: jedes Bild braucht Worte für alle, die es nicht sehen.")},
    };
    return cases;
}

TEST_F(PictureSet, EveryHostilePictureIsRefusedWithItsRowWithinTheBudget)
{
    QDir().mkpath(folder());
    for (const Hostile& h : hostilePictures()) {
        SCOPED_TRACE(h.what);
        QDir(folder()).removeRecursively();
        // Two cases put x.png beside the picture folder, where clearing that folder does not reach
        // it. Each case has to start with nothing left of the one before.
        QFile::remove(dir_.filePath(QStringLiteral("x.png")));
        QDir().mkpath(folder());
        h.make(folder());
        const QList<QByteArray> parts = h.named.split('|');
        // A new budget for each case, so the peak below belongs to this picture alone.
        SetBudget budget;
        const QuestionSet set = read(row(1, parts[0], parts.size() > 1 ? parts[1] : "Ein Bild"), budget);
        EXPECT_EQ(set.faults, QStringList{h.fault});
        EXPECT_TRUE(set.questions.isEmpty());
        EXPECT_FALSE(budget.exceeded());
        // At four bytes a pixel, 16384 × 16384 pixels would take 1 GiB. A peak below 10 MiB means
        // that such a picture is turned away by the size it declares, before room for its pixels
        // is charged.
        EXPECT_LT(budget.peakBytes(), 10 * 1024 * 1024);
    }
}

TEST_F(PictureSet, PicturesWithoutAFolderAreMissing)
{
    SetBudget budget;
    // Nothing was put in place, so Klasse7b/ itself is missing. The fault then explains where
    // pictures belong, unlike the one for a single file missing from a folder that exists.
    const QuestionSet set = read(row(1, "flagge.png", "Rot, weiß, rot"), budget);
    EXPECT_EQ(set.faults, QStringList{QStringLiteral("Zeile 2: Das Bild „flagge.png“ gibt es nicht: Bilder liegen im Ordner "
                                                     "neben dem Fragenset, der so heißt wie das Set.")});
}

TEST_F(PictureSet, TheSetsPicturesTogetherStayWithinTwentyMegabytes)
{
    const QByteArray large = TestPictures::noisyPng(1'950'000);
    ASSERT_GT(large.size(), 1'900'000);
    // The picture has to pass the limit of 2 MB for a single one, or that fault would come first
    // and the sum would never be tested.
    ASSERT_LE(large.size(), 2 * 1024 * 1024);
    put(QStringLiteral("gross.png"), large);
    // Rounded down: at 1,950,000 bytes, 20,971,520 / 1,950,000 gives 10. Ten pictures make
    // 19,500,000 bytes, and the eleventh goes past the limit.
    const qint64 fit = 20 * 1024 * 1024 / large.size(); // so many fit, one more does not
    QByteArray rows;
    // Each row names the same file, and it counts anew each time. The round stays within 1 to 20
    // through the remainder, and the number put into the text makes every question a different
    // one.
    for (int i = 1; i <= fit + 1; ++i)
        rows += row(1 + i % 20, "gross.png", "Rauschen").replace("Welches", "Frage " + QByteArray::number(i) + ": welches");
    SetBudget budget;
    const QuestionSet set = read(rows, budget);
    EXPECT_EQ(set.faults, QStringList{QStringLiteral("Zeile %1: Mit dem Bild „gross.png“ sind die Bilder des Fragensets "
                                                     "zusammen größer als 20 MB.").arg(fit + 2)});
    EXPECT_FALSE(budget.exceeded());
}

TEST_F(PictureSet, AnImportedSetTakesTheNamedPicturesAlongAndNothingElse)
{
    put(QStringLiteral("flagge.png"), TestPictures::sound("png"));
    put(QStringLiteral("karten/peru.png"), TestPictures::sound("png", 80, 60));
    put(QStringLiteral("privat.txt"), "nicht mitnehmen");
    SetBudget budget;
    const QuestionSet source = read(row(1, "flagge.png", "Rot, weiß, rot") + row(2, "karten/peru.png", "Die Karte"), budget);
    ASSERT_EQ(source.faults, QStringList{});
    const QString fragen = dir_.filePath(QStringLiteral("fragen"));
    const SetFolder folder(fragen);
    const SetFolder::Imported imported = folder.importFile(source.path, {});
    ASSERT_EQ(imported.outcome, SetFolder::Outcome::Copied);
    EXPECT_FALSE(QFile::exists(fragen + QStringLiteral("/Klasse7b/privat.txt")));
    // Read again from the copy's own path, so the pictures must come from fragen/Klasse7b/ and not
    // from the folder of the source.
    const QuestionSet copy = QuestionSet::read(fragen + QStringLiteral("/Klasse7b.csv"), {});
    ASSERT_EQ(copy.faults, QStringList{});
    ASSERT_EQ(copy.questions.size(), 2);
    EXPECT_EQ(copy.questions[0].picture.bytes, TestPictures::sound("png"));
    EXPECT_EQ(copy.questions[1].picture.bytes, TestPictures::sound("png", 80, 60));
}

TEST_F(PictureSet, SavedByTheEditorASetKeepsItsPicturesColumns)
{
    put(QStringLiteral("flagge.png"), TestPictures::sound("png"));
    SetBudget budget;
    const QuestionSet before = read(row(1, "flagge.png", "Rot, weiß, rot") + row(2, "", ""), budget);
    ASSERT_EQ(before.faults, QStringList{});
    SetDocumentFile::Loaded loaded = SetDocumentFile::load(before.path);
    // Loading and saving report a fault as text; an empty text means that it worked.
    ASSERT_EQ(loaded.fault, QString());
    loaded.document.addMissingColumns(); // as the editor's table takes it
    // rows leaves out the header, so rows[1] is the second question, and column 1 is Frage as in
    // PictureHeader. The columns added just before must not push it aside.
    loaded.document.rows[1][1] = QStringLiteral("Wie viele Beine hat eine Spinne?");
    // Saved over the same file, so the set still finds its pictures in the folder beside it.
    ASSERT_EQ(SetDocumentFile::save(loaded.document, before.path), QString());
    const QuestionSet after = QuestionSet::read(before.path, {});
    ASSERT_EQ(after.faults, QStringList{});
    ASSERT_EQ(after.questions.size(), 2);
    EXPECT_EQ(after.questions[0].picture.bytes, TestPictures::sound("png"));
    EXPECT_EQ(after.questions[0].picture.text, QStringLiteral("Rot, weiß, rot"));
    EXPECT_EQ(after.questions[1].text, QStringLiteral("Wie viele Beine hat eine Spinne?"));
    EXPECT_TRUE(after.questions[1].picture.isEmpty());
}

} // namespace
