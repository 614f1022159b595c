// The folder of sets: only a faultless set comes in, a name already there is never replaced
// unasked, the template reads back as a playable set, and no name reaches beyond the folder.
#include "headerrow.h"
#include "printing.h"
#include "setfolder.h"
#include "settemplate.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh temporary directory with the set folder at its subfolder "fragen". The
// import tests write a source with outside() and leave the making of "fragen" to SetFolder, then
// compare the outcome, the faults and the names on disk. The listing tests call mkpath and write
// straight into "fragen", as someone would behind the program's back. dir is declared before
// folder because the folder's path is built from it, and the whole tree goes when the test ends.
struct Folder : ::testing::Test {
    QTemporaryDir dir;
    SetFolder folder{dir.filePath(QStringLiteral("fragen"))};

    // Parent folders in name must exist already, which is why tests call mkpath first. Opening for
    // writing empties a file that is there, so a second call with the same name replaces its
    // content; the file closes on return, before the caller reads it.
    QString outside(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // Sorted, so that comparisons don't hang on the order of the directory. A folder that does not
    // exist gives an empty list, so "nothing was copied" can be checked before "fragen" is made.
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(Folder, LiesBesideTheScoreFile)
{
    EXPECT_EQ(SetFolder::besideScoreFile(QStringLiteral("/home/anna/.local/share/kolibrix/VKKolibrix.vkx")),
              QStringLiteral("/home/anna/.local/share/kolibrix/fragen"));
}

TEST_F(Folder, AFaultySetIsNotCopiedAndKeepsItsFaults)
{
    const QString file = outside(QStringLiteral("Quiz.csv"), Header + "1;;Was?;a;b;c;d\n25;;Wer?;a;b;c;d\n");
    const SetFolder::Imported imported = folder.importFile(file, {});
    EXPECT_EQ(imported.outcome, SetFolder::Outcome::Faulty);
    EXPECT_EQ(imported.set.faults, QStringList({QStringLiteral("Zeile 3: Runde 25 gibt es nicht (1 bis 20).")}));
    EXPECT_EQ(filesInFolder(), QStringList());
    EXPECT_TRUE(folder.sets({}).isEmpty());
}

TEST_F(Folder, ASetIsCopiedAndASetOfTheSameNameIsReplacedOnlyWhenAsked)
{
    const QString first = outside(QStringLiteral("Quiz.csv"), Header + "1;;Was?;a;b;c;d\n");
    ASSERT_EQ(folder.importFile(first, {}).outcome, SetFolder::Outcome::Copied);
    EXPECT_EQ(filesInFolder(), QStringList({QStringLiteral("Quiz.csv")}));

    QDir().mkpath(dir.filePath(QStringLiteral("neu")));
    // Same base name but another ending and other questions: the name "Quiz" must count as taken
    // although no Quiz.tsv is in the folder yet.
    const QString second = outside(QStringLiteral("neu/Quiz.tsv"), "Runde\tFrage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\n"
                                                                   "4\tWer?\ta\tb\tc\td\n5\tWo?\ta\tb\tc\td\n");
    EXPECT_TRUE(folder.contains(QStringLiteral("Quiz")));
    EXPECT_EQ(folder.importFile(second, {}).outcome, SetFolder::Outcome::NameTaken);
    // One question is the old Quiz.csv; the refused file has two.
    EXPECT_EQ(folder.set(QStringLiteral("Quiz"), {})->questions.size(), 1); // unchanged

    // The third argument is the consent to replace; without it the same call gave NameTaken just
    // above.
    const SetFolder::Imported replaced = folder.importFile(second, {}, true);
    EXPECT_EQ(replaced.outcome, SetFolder::Outcome::Copied);
    EXPECT_EQ(replaced.set.path, QDir(folder.path()).filePath(QStringLiteral("Quiz.tsv")));
    // The old Quiz.csv has to go as Quiz.tsv comes in. If only a file of the same full name were
    // overwritten, both would stay and share the name "Quiz".
    EXPECT_EQ(filesInFolder(), QStringList({QStringLiteral("Quiz.tsv")})); // one set of that name
    const QList<QuestionSet> sets = folder.sets({});
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].name, QStringLiteral("Quiz"));
    EXPECT_EQ(sets[0].rounds(), QList<int>({4, 5}));
}

TEST_F(Folder, TheSetsAreEveryCsvAndTsvReadAfreshWithTheirFaults)
{
    QDir().mkpath(folder.path());
    outside(QStringLiteral("fragen/b.csv"), Header + "1;;Was?;a;b;c;d\n");
    // The capital ending checks that case does not matter. The text file below holds a perfectly
    // sound set, so its ending alone keeps it off the list.
    outside(QStringLiteral("fragen/a.TSV"), "Runde\tFrage\n1\tWas?\n");
    outside(QStringLiteral("fragen/notiz.txt"), Header + "1;;Was?;a;b;c;d\n");
    QList<QuestionSet> sets = folder.sets({});
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0].name, QStringLiteral("a"));
    EXPECT_FALSE(sets[0].playable());
    // Just the first fault is compared, since this header lacks the wrong answers' columns as
    // well.
    EXPECT_EQ(sets[0].faults.first(), QStringLiteral("Spalte „Richtig“ fehlt."));
    EXPECT_TRUE(sets[1].playable());

    outside(QStringLiteral("fragen/b.csv"), Header + "1;;Was?;a;b;c;d\n2;;Wer?;a;b;c;d\n"); // changed outside
    EXPECT_EQ(folder.sets({})[1].questions.size(), 2);

    // Saved again a moment later with as many bytes: checked again, not taken as it was.
    const QString b = outside(QStringLiteral("fragen/b.csv"), Header + "1;;Was?;a;b;c;d\n2;;Wer?;a;b;c;c\n");
    QFile saved(b);
    ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
    // The last answer went from "d" to "c", so the size is the same and only the time can give the
    // change away. Two seconds ahead is a clear difference even where a file system keeps coarse
    // times.
    ASSERT_TRUE(saved.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime));
    EXPECT_EQ(folder.sets({})[1].faults, QStringList{QStringLiteral("Zeile 3: Zwei Antworten sind gleich: „c“.")});
}

TEST_F(Folder, TheTemplateReadsBackAsAPlayableSet)
{
    const QString path = dir.filePath(QStringLiteral("Vorlage.csv"));
    ASSERT_TRUE(SetTemplate::write(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The template opens with the UTF-8 byte order mark and ends its lines with CR LF. In the
    // literal, \xBF stops before the R because R is no hex digit; a first column beginning with A
    // to F would be swallowed by the escape.
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBFRunde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Art;Einheit;Toleranz\r\n"));
    const QuestionSet set = QuestionSet::read(path, {});
    EXPECT_TRUE(set.playable()) << set.faults.join(u'\n').toStdString();
    EXPECT_EQ(set.questions.size(), 4); // two of four answers, a Wahr/Falsch question, a Schätzfrage
    // A missing parent folder makes write() return false; it does not create one.
    EXPECT_FALSE(SetTemplate::write(dir.filePath(QStringLiteral("kein/ordner/Vorlage.csv"))));
}

TEST_F(Folder, RemoveTakesTheSetsFileAndNothingBeyondTheFolder)
{
    ASSERT_EQ(folder.importFile(outside(QStringLiteral("Quiz.csv"), Header + "1;;Was?;a;b;c;d\n"), {}).outcome,
              SetFolder::Outcome::Copied);
    // Lies one level above "fragen", just where "../geheim" would lead once ".csv" is added. The
    // absolute name in the list below aims at the same file.
    const QString victim = outside(QStringLiteral("geheim.csv"), Header);
    for (const QString& name : {QStringLiteral("../geheim"), QStringLiteral(".."), QStringLiteral(""),
                                dir.filePath(QStringLiteral("geheim"))})
        EXPECT_FALSE(folder.remove(name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(victim));

    EXPECT_TRUE(folder.remove(QStringLiteral("Quiz")));
    EXPECT_EQ(filesInFolder(), QStringList());
    // Removing a set that is gone reports false, so true means that a file was really taken away.
    EXPECT_FALSE(folder.remove(QStringLiteral("Quiz")));
}

TEST_F(Folder, ANameWithAControlCharacterIsRefusedAndListedWithThatFault)
{
    const QString fault = QStringLiteral("Der Dateiname enthält ein Steuerzeichen (etwa einen Zeilenumbruch oder Tabulator).");
    const QByteArray sound = Header + "1;;Was?;a;b;c;d\n";
    // U+200E is the left-to-right mark, an invisible format character: it is refused with the same
    // fault as a line break or a tab.
    for (const QString& name : {QStringLiteral("Erd\nkunde"), QStringLiteral("Erd\tkunde"), QStringLiteral("Erd\u200Ekunde")}) {
        SCOPED_TRACE(name.toStdString());
        const SetFolder::Imported imported = folder.importFile(outside(name + QStringLiteral(".csv"), sound), {});
        EXPECT_EQ(imported.outcome, SetFolder::Outcome::Faulty);
        EXPECT_EQ(imported.set.faults, QStringList{fault});
        EXPECT_EQ(filesInFolder(), QStringList());
    }

    // Put there by hand: listed by its name with the control character shown as "�", found and
    // removed by that name.
    QDir().mkpath(folder.path());
    outside(QStringLiteral("fragen/Erd\nkunde 7b.csv"), sound);
    outside(QStringLiteral("fragen/Musik.csv"), sound);
    const QList<QuestionSet> sets = folder.sets({});
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0].name, QStringLiteral("Erd\uFFFDkunde 7b"));
    EXPECT_EQ(sets[0].faults, QStringList{fault});
    EXPECT_FALSE(sets[0].playable());
    EXPECT_TRUE(sets[1].playable());
    EXPECT_EQ(folder.set(QStringLiteral("Erd\uFFFDkunde 7b"), {})->faults, QStringList{fault});
    EXPECT_TRUE(folder.remove(QStringLiteral("Erd\uFFFDkunde 7b")));
    EXPECT_EQ(filesInFolder(), QStringList({QStringLiteral("Musik.csv")}));
}

// A name of bytes that are not UTF-8 (as an old system or a zip of Windows' may leave one) is
// listed with its one fault, in a look with checks and in one without.
TEST_F(Folder, ANameThatIsNotUtf8IsListedWithItsFault)
{
    const QString fault = QStringLiteral("Der Dateiname enthält Zeichen, die nicht UTF-8 sind: benenne die Datei um, dann lässt sie sich lesen.");
    QDir().mkpath(folder.path());
    // Put together as bytes and opened with fopen, because a QString cannot carry these two bytes
    // to the file system unchanged: E4 F6 is no valid UTF-8.
    const QByteArray raw = QFile::encodeName(folder.path()) + "/Erdkunde \xE4\xF6.csv"; // Latin-1 "äö"
    FILE* file = std::fopen(raw.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;a;b;c;d\n", file);
    std::fclose(file);
    outside(QStringLiteral("fragen/Musik.csv"), Header + "1;;Was?;a;b;c;d\n");
    outside(QStringLiteral("fragen/Notiz \xE4.txt"), "kein Set");

    QList<QFileInfo> unchecked;
    // asChecked() lists the sets without checking them and hands out those still to be checked.
    // Musik.csv is the one; the file with the unreadable name has its fault already, so it must
    // not be left waiting with checking set.
    const QList<QuestionSet> looked = folder.asChecked(&unchecked);
    EXPECT_EQ(unchecked.size(), 1) << "only the set that can be read is to be checked";
    for (const QList<QuestionSet>& sets : {looked, folder.sets({})}) {
        ASSERT_EQ(sets.size(), 2);
        EXPECT_EQ(sets[0].name, QStringLiteral("Musik"));
        // Each of the two bad bytes shows as one replacement character. This set comes after
        // "Musik" although E sorts before M.
        EXPECT_EQ(sets[1].name, QStringLiteral("Erdkunde \uFFFD\uFFFD"));
        EXPECT_EQ(sets[1].faults, QStringList{fault});
        EXPECT_FALSE(sets[1].checking);
        EXPECT_FALSE(sets[1].playable());
    }
}

} // namespace
