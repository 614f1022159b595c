// A text is bounded where it is read: what is kept of a text beyond any field still shows that it
// is too long, a text within the limit is kept whole, and blanks at its ends count for nothing.
// A file is opened as it is, never through a link put in its place, and only a regular file is read.
#include "printing.h"
#include "questionset.h"
#include "settext.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// With a limit of 10, texts of up to 40 units stay untouched. Beyond that the blanks at the ends
// go, and 11 units are kept, one more than fits, so the text still counts as too long. If that cut
// would fall among blanks, more must be kept: "abcdefghij", 40 blanks and "z" stay whole, because
// the first 11 units would end in a blank and pass as ten.
TEST(BoundedText, KeepsATextAsWrittenAndOfAFarLongerTextMoreThanFits)
{
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(2); // 52, beyond 4 x 10
    const struct {
        const char* what;
        QString text;
        QString kept;
    } cases[] = {
        {"blanks and a bell, as written", QStringLiteral("  \u0007Paris\u200B\n"), QStringLiteral("  \u0007Paris\u200B\n")},
        {"forty characters, as written", QString(40, u'x'), QString(40, u'x')},
        {"only blanks, beyond forty", QString(41, u' '), QString()},
        {"far longer", letters, QStringLiteral("abcdefghijk")},
        {"far longer, blanks around", QString(100, u' ') + letters + QString(100, u'\u00A0'), QStringLiteral("abcdefghijk")},
        {"ten letters in many blanks", QString(100, u' ') + QStringLiteral("Paris") + QString(100, u' '), QStringLiteral("Paris")},
        {"blanks behind the tenth, then a letter", QStringLiteral("abcdefghij") + QString(40, u' ') + u'z',
         QStringLiteral("abcdefghij") + QString(40, u' ') + u'z'},
        {"an emoji across the cut", QStringLiteral("abcdefghi") + emoji + letters, QStringLiteral("abcdefghi") + emoji},
        {"combining marks", QStringLiteral("a") + QString(5000, QChar(0x0301)), QStringLiteral("a") + QString(10, QChar(0x0301))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The text may be cut more than once on its way, so a second cut must leave the stored
        // form alone, and the kept text must be on the same side of the limit as the full one.
        const QString kept = SetText::bounded(c.text, 10);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(SetText::stored(SetText::bounded(kept, 10)), SetText::stored(kept)) << "bounded again, it stays as it is";
        EXPECT_EQ(SetText::stored(kept).size() > 10, SetText::stored(c.text).size() > 10) << "too long exactly when the text is";
    }
}

// Each test gets its own temporary folder, which is removed when the fixture is destroyed.
struct OpenedFiles : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const
    {
        // The file is closed, and so fully written, when f goes out of scope. ASSERT_TRUE needs a
        // function that returns void, and on failure it leaves this helper, not the test that
        // called it.
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(OpenedFiles, OnlyARegularFileIsReadAndNeverThroughALink)
{
    write("Quiz.csv", "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;a;b;c;d\n");
    // Proves that the file is playable under its own name, so that Link.csv, which points to it,
    // can be refused only for being a link.
    ASSERT_TRUE(QuestionSet::read(path("Quiz.csv"), {}).playable());
    ASSERT_TRUE(QFile::link(path("Quiz.csv"), path("Link.csv")));
    // A pipe without a writer: a plain blocking open for reading would wait here forever, so the
    // test also shows that reading does not hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Rohr.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner.csv")));
    // Fehlt.csv is never made; it stands for a file that cannot be opened.
    const struct {
        const char* name;
        QString fault;
    } refused[] = {
        {"Link.csv", QStringLiteral("Die Datei ist eine Verknüpfung (ein symbolischer Link) und wird darum nicht gelesen.")},
        {"Rohr.csv", QStringLiteral("Die Datei ist keine gewöhnliche Datei und wird darum nicht gelesen.")},
        {"Ordner.csv", QStringLiteral("Die Datei ist keine gewöhnliche Datei und wird darum nicht gelesen.")},
        {"Fehlt.csv", QStringLiteral("Die Datei lässt sich nicht lesen.")},
    };
    for (const auto& file : refused) {
        SCOPED_TRACE(file.name);
        const QuestionSet set = QuestionSet::read(path(file.name), {});
        EXPECT_EQ(set.faults, QStringList({file.fault}));
        // A refused file still carries its name, without the four characters of ".csv", so the
        // fault can be shown with the set it belongs to.
        EXPECT_EQ(set.name, QString::fromLatin1(file.name).chopped(4));
    }
}

TEST_F(OpenedFiles, AFileOverTheLimitIsRefusedByWhatWasOpened)
{
    write("Gross.csv", QByteArray(5 * 1024 * 1024 + 1, 'x'));
    EXPECT_EQ(QuestionSet::read(path("Gross.csv"), {}).faults, QStringList({QStringLiteral("Die Datei ist größer als 5 MB.")}));
    // Exactly 5,242,880 bytes are within the limit, one more is not. A file of semicolons is no
    // playable set, so the test rules out just the fault about size.
    write("Genau.csv", QByteArray(5 * 1024 * 1024, ';'));
    EXPECT_NE(QuestionSet::read(path("Genau.csv"), {}).faults, QStringList({QStringLiteral("Die Datei ist größer als 5 MB.")}));
}

} // namespace
