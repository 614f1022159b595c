// The folder's watcher, on real files in a folder of their own: a set saved as a spreadsheet saves
// it (a file of its own renamed over the set, a lock file beside) is told once it has settled, and
// a set half-way written is not told while it is being written.
#include "setwatcher.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Watching : ::testing::Test {
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "sheets_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("fragen"));
    int told = 0;

    void write(const QString& name, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(mode));
        file.write(bytes);
    }
    // Waits up to `ms` for the watcher to tell; true when it did.
    bool toldWithin(int ms)
    {
        const int before = told;
        QElapsedTimer timer;
        timer.start();
        while (told == before && timer.elapsed() < ms)
            QTest::qWait(20);
        return told > before;
    }
};

TEST_F(Watching, ASetSavedByASpreadsheetIsToldOnceItHasSettled)
{
    QDir().mkpath(folder);
    write(QStringLiteral("Quiz.ods"), "alt");
    SetWatcher watcher(folder, 300);
    QObject::connect(&watcher, &SetWatcher::changed, [this] { ++told; });

    write(QStringLiteral(".~lock.Quiz.ods#"), ",anna,rechner,2024;");
    EXPECT_FALSE(toldWithin(700)); // a lock file is no set

    write(QStringLiteral("lu12345.tmp"), "neu, ganz");
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("Quiz.ods"))));
    ASSERT_TRUE(QFile::rename(QDir(folder).filePath(QStringLiteral("lu12345.tmp")), QDir(folder).filePath(QStringLiteral("Quiz.ods"))));
    EXPECT_TRUE(toldWithin(1000));
    EXPECT_FALSE(toldWithin(700)); // told once
}

TEST_F(Watching, ASetHalfWayWrittenIsToldOnlyWhenItStandsStill)
{
    SetWatcher watcher(folder, 300); // the folder comes only with the first set
    QObject::connect(&watcher, &SetWatcher::changed, [this] { ++told; });
    QDir().mkpath(folder);
    QElapsedTimer writing;
    writing.start();
    for (int piece = 0; piece < 8; ++piece) {
        write(QStringLiteral("Neu.xlsx"), QByteArray(1000, 'x'), QIODevice::Append);
        EXPECT_FALSE(toldWithin(150)) << "after piece " << piece;
    }
    EXPECT_TRUE(toldWithin(1000));
}

// Each kind of set is told when it comes and when it is written over where it stands; other files are not.
TEST_F(Watching, EveryKindOfSetIsWatched)
{
    const struct {
        const char* name;
        bool isSet;
    } files[] = {{"Quiz.csv", true}, {"Quiz.tsv", true}, {"Quiz.xlsx", true}, {"Quiz.ods", true},
                 {"Quiz.TSV", true}, {"Notiz.txt", false}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString name = QString::fromLatin1(file.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        SetWatcher watcher(folder, 100);
        QObject::connect(&watcher, &SetWatcher::changed, [this] { ++told; });
        write(name, "Runde;Frage\n");
        EXPECT_EQ(toldWithin(file.isSet ? 1500 : 400), file.isSet) << "when it comes";
        write(name, "1;Wer?\n", QIODevice::Append);
        EXPECT_EQ(toldWithin(file.isSet ? 1500 : 400), file.isSet) << "when it is written over";
    }
}

} // namespace
