// What the class got wrong becomes a set of its own: its questions in their rounds, playable.
#include "printing.h"
#include "questionset.h"
#include "repeatset.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the record of a round as the game would leave it, with the right answer first. The kind
// and the estimate keep their defaults; a test of other kinds sets them afterwards.
RoundRecord asked(int round, const QString& set, const QString& category, const QString& question,
                  std::array<QString, 4> answers)
{
    RoundRecord r;
    r.round = round;
    r.questionSet = set;
    r.category = category;
    r.question = question;
    r.answers = answers;
    return r;
}

// A set's name is taken over as it is. Without one, the name is built from the day of the game, in
// the order day, month, year with leading zeros; the time of day does not appear in it.
TEST(RepeatSet, IsNamedAfterTheClassGame)
{
    const QDateTime when(QDate(2027, 1, 4), QTime(10, 30));
    EXPECT_EQ(RepeatSet::nameFor(QStringLiteral("Klasse7b"), when), QStringLiteral("Klasse7b – zum Wiederholen"));
    EXPECT_EQ(RepeatSet::nameFor(QString(), when), QStringLiteral("Klassenquiz 04.01.2027 – zum Wiederholen"));
}

TEST(RepeatSet, SavedInTheFolderItPlaysWithTheRoundsItWasAskedIn)
{
    QTemporaryDir dir;
    // The test never creates this subfolder, so saving must also work where no folder has been
    // made yet.
    const SetFolder folder(dir.filePath(QStringLiteral("fragen")));
    const std::vector<RoundRecord> rounds = {
        asked(3, QStringLiteral("Klasse7b"), QStringLiteral("Tiere"), QStringLiteral("Welches Tier bellt?"),
              {QStringLiteral("Hund"), QStringLiteral("Katze"), QStringLiteral("Maus"), QStringLiteral("Kuh")}),
        // Kolibrix's own question: its round shows its own category again.
        asked(17, QString(), QStringLiteral("Geschichte"), QStringLiteral("Wann fiel die Mauer?"),
              {QStringLiteral("1989"), QStringLiteral("1990"), QStringLiteral("1961"), QStringLiteral("1945")}),
        asked(23, QString(), QStringLiteral("Sport"), QStringLiteral("Wie viele Spieler hat eine Elf?"),
              {QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("9")}),
    };
    // Goes the full way of a set: records to document, document to .xlsx, and the file read back
    // with the reader that plays it. An error in writing or in reading would show below.
    const RepeatSet::Saved saved = RepeatSet::save(folder, QStringLiteral("Klasse7b – zum Wiederholen"), RepeatSet::of(rounds));
    // Null and empty QStrings compare equal, so this holds for either form of "no fault".
    ASSERT_EQ(saved.fault, QString());
    EXPECT_EQ(saved.name, QStringLiteral("Klasse7b – zum Wiederholen"));
    const QuestionSet set = QuestionSet::read(QDir(folder.path()).filePath(saved.name + QStringLiteral(".xlsx")), {});
    EXPECT_EQ(set.faults, QStringList());
    // Must stop the test on failure, since the lines below index the questions.
    ASSERT_EQ(set.questions.size(), 3);
    EXPECT_EQ(set.questions[0].round, 3);
    EXPECT_EQ(set.questions[0].category, QStringLiteral("Tiere"));
    EXPECT_EQ(set.questions[0].answers[0], QStringLiteral("Hund"));
    EXPECT_EQ(set.questions[1].round, 17);
    // The record came without a set's name, so its category "Geschichte" is not written into the
    // file.
    EXPECT_EQ(set.questions[1].category, QString());
    EXPECT_EQ(set.questions[1].answers, (std::array<QString, 4>{"1989", "1990", "1961", "1945"}));
    // Round 23 lies beyond the 20 rounds of a set and comes back as 23 - 20 = 3. It shares that
    // round with the first question and still stands last: the order is that of the records, not
    // of the rounds.
    EXPECT_EQ(set.questions[2].round, 3);
}

TEST(RepeatSet, ANameTakenGetsANumberAndNothingIsReplaced)
{
    QTemporaryDir dir;
    const SetFolder folder(dir.path());
    // One document is saved three times, so the names can differ only through what already lies in
    // the folder.
    const SetDocument document = RepeatSet::of({asked(1, QString(), QString(), QStringLiteral("F?"), {"a", "b", "c", "d"})});
    EXPECT_EQ(RepeatSet::save(folder, QStringLiteral("Quiz"), document).name, QStringLiteral("Quiz"));
    EXPECT_EQ(RepeatSet::save(folder, QStringLiteral("Quiz"), document).name, QStringLiteral("Quiz (2)"));
    EXPECT_EQ(RepeatSet::save(folder, QStringLiteral("Quiz"), document).name, QStringLiteral("Quiz (3)"));
    // Three files are left, so no save wrote over an earlier one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// A Wahr/Falsch round and a Schätzfrage come back as what they were, playable as such.
TEST(RepeatSet, KeepsEachRoundsKind)
{
    QTemporaryDir dir;
    const SetFolder folder(dir.filePath(QStringLiteral("fragen")));
    // A Wahr/Falsch round fills two of the four answers and leaves the others empty. The statement
    // is wrong, so "Falsch" is the right answer and comes first.
    RoundRecord whales = asked(2, QStringLiteral("Natur"), QStringLiteral("Tiere"), QStringLiteral("Wale sind Fische."),
                               {QStringLiteral("Falsch"), QStringLiteral("Wahr"), QString(), QString()});
    whales.kind = QuestionKind::TrueFalse;
    RoundRecord dom = asked(3, QStringLiteral("Natur"), QStringLiteral("Erdkunde"), QStringLiteral("Wie hoch ist der Kölner Dom?"),
                            {QStringLiteral("157,5 Meter"), QString(), QString(), QString()});
    dom.kind = QuestionKind::Estimate;
    // Right value, unit and tolerance: 157.5 Meter, give or take 2.5. The answer text above says
    // the same with a decimal comma, but the numbers are checked on their own after the round
    // trip.
    dom.estimate = {157.5, QStringLiteral("Meter"), 2.5};
    const RepeatSet::Saved saved = RepeatSet::save(folder, QStringLiteral("Natur – zum Wiederholen"), RepeatSet::of({whales, dom}));
    ASSERT_EQ(saved.fault, QString());
    const QuestionSet set = QuestionSet::read(QDir(folder.path()).filePath(saved.name + QStringLiteral(".xlsx")), {});
    EXPECT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 2);
    EXPECT_EQ(set.questions[0].kind, QuestionKind::TrueFalse);
    EXPECT_EQ(set.questions[0].answers[0], QStringLiteral("Falsch"));
    EXPECT_EQ(set.questions[1].kind, QuestionKind::Estimate);
    // The value has gone through a file, so it is compared with the few units in the last place
    // that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(set.questions[1].estimate.right, 157.5);
    EXPECT_EQ(set.questions[1].estimate.unit, QStringLiteral("Meter"));
    EXPECT_DOUBLE_EQ(set.questions[1].estimate.tolerance, 2.5);
}

} // namespace
