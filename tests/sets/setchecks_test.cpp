// The sets are checked on a thread of their own: until a check comes in the set is listed as
// being checked and is never playable; a file removed or changed while it was checked never shows
// a stale result as playable; the object can go while a check is under way.
#include "printing.h"
#include "setchecks.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <atomic>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QByteArray Good = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;a;b;c;d\n";
const QByteArray Faulty = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n21;Was?;a;b;c;d\n";

struct Checks : ::testing::Test {
    QTemporaryDir dir;
    SetFolder folder{dir.filePath(QStringLiteral("fragen"))};
    // Each measure waits for the test to let it pass: a check is under way until then.
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    std::shared_ptr<std::atomic<int>> measured = std::make_shared<std::atomic<int>>(0); // texts measured so far
    std::shared_ptr<QSemaphore> arrived = std::make_shared<QSemaphore>(0); // a text waits at the gate
    SetChecks checks{folder, [gate = gate, measured = measured, arrived = arrived] {
                         return FitTest([gate, measured, arrived](SetField, const QString&) {
                             arrived->release();
                             gate->acquire();
                             gate->release();
                             ++*measured;
                             return true;
                         });
                     }};

    void put(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(folder.path());
        QFile f(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Lets every measure pass and the results come in.
    bool letChecksFinish()
    {
        gate->release(1);
        QElapsedTimer clock;
        clock.start();
        while (checks.busy() && clock.elapsed() < 10000)
            QTest::qWait(5);
        return !checks.busy();
    }
    QStringList states()
    {
        QStringList shown;
        for (const QuestionSet& set : checks.sets())
            shown << set.name + (set.checking ? QStringLiteral(": wird geprüft") : set.playable() ? QStringLiteral(": spielbar")
                                                                                               : QStringLiteral(": Fehler"));
        return shown;
    }
};

TEST_F(Checks, ASetIsBeingCheckedUntilItsResultComesInAndThenListedAsChecked)
{
    put(QStringLiteral("Quiz.csv"), Good);
    put(QStringLiteral("Zahlen.csv"), Faulty);
    int told = 0;
    QObject::connect(&checks, &SetChecks::changed, [&told] { ++told; });
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: wird geprüft"), QStringLiteral("Zahlen: wird geprüft")}));
    EXPECT_FALSE(checks.playable(QStringLiteral("Quiz")));
    QTest::qWait(50); // held at the gate: nothing comes in
    EXPECT_TRUE(checks.busy());
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: wird geprüft"), QStringLiteral("Zahlen: wird geprüft")}));
    const int toldBefore = told;

    ASSERT_TRUE(letChecksFinish());
    EXPECT_GT(told, toldBefore) << "the results are told";
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: spielbar"), QStringLiteral("Zahlen: Fehler")}));
    EXPECT_FALSE(checks.busy()) << "a set checked once is not checked again while it stays as it was";
    ASSERT_TRUE(checks.playable(QStringLiteral("Quiz")));
    EXPECT_EQ(checks.playable(QStringLiteral("Quiz"))->questions.size(), 1);
}

TEST_F(Checks, AFileChangedMeanwhileIsCheckedAgainAndNeverPlayableAsItWas)
{
    put(QStringLiteral("Quiz.csv"), Good);
    checks.sets();
    ASSERT_TRUE(letChecksFinish());
    ASSERT_TRUE(checks.playable(QStringLiteral("Quiz")));

    gate->acquire(); // the next check waits again
    put(QStringLiteral("Quiz.csv"), Faulty + "2;Wer?;a;b;c;d\n"); // another size
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: wird geprüft")}));
    EXPECT_FALSE(checks.playable(QStringLiteral("Quiz")));
    ASSERT_TRUE(letChecksFinish());
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: Fehler")}));
}

// A set of 2,000 questions: 12,000 texts to measure when its check runs to its end.
QByteArray large()
{
    QByteArray bytes = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
    for (int i = 0; i < 2000; ++i)
        bytes += "1;Wie heißt die Frage Nummer " + QByteArray::number(i) + "?;Antwort eins;zwei;drei;vier\n";
    return bytes;
}

TEST_F(Checks, ASetSavedDuringItsCheckNeverKeepsTheOldResultAsCurrent)
{
    put(QStringLiteral("Quiz.csv"), Good);
    checks.sets(); // its check waits at the gate
    put(QStringLiteral("Quiz.csv"), Faulty + "2;Wer?;a;b;c;d\n"); // saved meanwhile, another size
    ASSERT_TRUE(letChecksFinish()); // the old version's check comes in: nothing looks again
    EXPECT_FALSE(checks.playable(QStringLiteral("Quiz")));
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: wird geprüft")}));
    ASSERT_TRUE(letChecksFinish());
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: Fehler")}));
}

TEST_F(Checks, ANewerVersionOfTheFileStopsTheCheckOfTheOlderOne)
{
    put(QStringLiteral("Quiz.csv"), large());
    checks.sets();
    ASSERT_TRUE(arrived->tryAcquire(1, 10000)); // read, and waiting at the gate with its first text
    put(QStringLiteral("Quiz.csv"), Faulty);
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: wird geprüft")})); // the newer version's check starts
    ASSERT_TRUE(letChecksFinish());
    EXPECT_LT(measured->load(), 1000) << "the older version's 12,000 texts are not all measured";
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: Fehler")}));
}

TEST_F(Checks, StoppingAllEndsTheCheckUnderWayAndStartsNoOther)
{
    put(QStringLiteral("Quiz.csv"), large());
    int told = 0;
    checks.sets();
    ASSERT_TRUE(arrived->tryAcquire(1, 10000)); // under way: waiting at the gate with its first text
    QTest::qWait(0); // "a check began" is told
    QObject::connect(&checks, &SetChecks::changed, [&told] { ++told; });
    checks.stopAll();
    put(QStringLiteral("Zahlen.csv"), Good);
    EXPECT_EQ(states(), QStringList({QStringLiteral("Quiz: wird geprüft"), QStringLiteral("Zahlen: wird geprüft")}));
    ASSERT_TRUE(letChecksFinish());
    EXPECT_LT(measured->load(), 1000) << "the check under way ends at its next charge";
    QTest::qWait(20);
    EXPECT_EQ(told, 0) << "no result of a stopped check is told, and no other check starts";
    EXPECT_FALSE(checks.busy());
}

TEST_F(Checks, AFileRemovedWhileItIsCheckedIsNoLongerListed)
{
    put(QStringLiteral("Quiz.csv"), Good);
    checks.sets();
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("Quiz.csv"))));
    ASSERT_TRUE(letChecksFinish());
    EXPECT_EQ(states(), QStringList());
    EXPECT_FALSE(checks.playable(QStringLiteral("Quiz")));
}

TEST(ChecksGoing, TheChecksMayGoWhileACheckIsUnderWay)
{
    QTemporaryDir dir;
    SetFolder folder{dir.filePath(QStringLiteral("fragen"))};
    QDir().mkpath(folder.path());
    QFile f(QDir(folder.path()).filePath(QStringLiteral("Quiz.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Good);
    f.close();
    bool told = false;
    {
        auto checks = std::make_unique<SetChecks>(folder, [] { return FitTest(); });
        QObject::connect(checks.get(), &SetChecks::changed, [&told] { told = true; });
        checks->sets();
    } // gone with its check under way or its result waiting
    QTest::qWait(50);
    EXPECT_FALSE(told);
}

} // namespace
