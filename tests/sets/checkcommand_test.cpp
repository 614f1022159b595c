// kolibrix --check, --help and --version run as a player or a script runs them: a real process
// with no display at all.
#include "printing.h"
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>

namespace {

// The outcome of one run. An exitCode of -1 marks a run that did not start, did not end in time or
// crashed; out is then left empty and err holds what had arrived by then.
struct Finished {
    int exitCode;
    QString out;
    QString err;
};

// Blocks until the program ends, for at most 30 seconds, and keeps its two output channels apart,
// so that a test can tell an answer from an error message.
Finished kolibrix(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out of a copy, so the test's own environment stays as it is. A desktop session or a
    // QT_QPA_PLATFORM set for the test run would otherwise reach the program and hide that it
    // needs a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KOLIBRIX_EXE), arguments);
    // waitForFinished() is also false for a program that could not be started. The -1 matches
    // neither 0 nor 1, the codes the tests expect, so such a run cannot pass for an answer.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QString::fromUtf8(process.readAllStandardError())};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

struct CheckCommand : ::testing::Test {
    QTemporaryDir dir;
    // Gives back the full path. The QFile closes as it goes out of scope, which puts the buffered
    // bytes on disk before the program is started on them.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
};

TEST_F(CheckCommand, ASoundSetSaysHowManyQuestionsInHowManyRounds)
{
    // One file with several variations: a byte-order mark, CRLF line ends, an extra column that
    // may be empty, and doubled quotes inside a quoted field. Round 1 has two questions and round
    // 2 has one, hence 3 in 2.
    const QString set = file(QStringLiteral("Klasse.csv"), "\xEF\xBB\xBFRunde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                                                           "1;Schule;\"Wer ist \"\"Herr K.\"\"?\";Hausmeister;Lehrer;Koch;Gärtner\r\n"
                                                           "1;;Wie viele Tage hat eine Woche?;7;5;6;8\r\n"
                                                           "2;;Welcher Ton ist tiefer?;C;D;E;F\r\n");
    const Finished run = kolibrix({QStringLiteral("--check"), set});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("3 Fragen in 2 Runden.\n"));
    EXPECT_EQ(run.err, QString()); // nothing of Qt's beside the answer
}

TEST_F(CheckCommand, AFaultySetPrintsEveryFaultAndFails)
{
    // 79 characters three times make 237, well over the 144 that fit. The excerpt expected below
    // ends at the 144th character, where the text would be cut.
    const QString tooLong = QStringLiteral("Wie heißt die Aufzeichnung, nach der der Regisseur bei den Aufnahmen arbeitet? ").repeated(3);
    const QString set = file(QStringLiteral("Fehler.csv"),
                             "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;Paris;Rom;;Lyon\n"
                             + ("2;" + tooLong + ";a;b;c;d\n").toUtf8() + "21;Wer?;a;Bundesverfassungsgericht;c;d\n");
    const Finished run = kolibrix({QStringLiteral("--check"), set});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("Zeile 2: „Falsch 2“ ist leer.\n"
                                      "Zeile 3: Die Frage ist zu lang für das Fragefeld: es passen etwa 144 Zeichen, "
                                      "„…r der Regisseur bei den Aufnah…“\n"
                                      "Zeile 4: Runde 21 gibt es nicht (1 bis 20).\n"
                                      "Zeile 4: „Falsch 1“ ist zu lang für das Antwortfeld: es passen etwa 19 Zeichen, "
                                      "„Bundesverfassungsge…“\n"));

    // An unreadable file gives the same exit code as a faulty one; only the text tells them apart.
    const Finished missing = kolibrix({QStringLiteral("--check"), dir.filePath(QStringLiteral("fehlt.csv"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, QStringLiteral("Die Datei lässt sich nicht lesen.\n"));
}

// A file whose name is not UTF-8 is there but cannot be named: --check tells how to mend that,
// as "Eigene Fragen" does, instead of "lässt sich nicht lesen".
TEST_F(CheckCommand, ANameThatIsNotUtf8IsToldToBeRenamed)
{
    // Put together as bytes, because a lone E9 is not valid UTF-8 and encoding a QString would not
    // yield it.
    const QByteArray name = QFile::encodeName(dir.path()) + "/Caf\xE9.csv";
    QFile set;
    ASSERT_TRUE(set.open(std::fopen(name.constData(), "wb"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    set.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;Paris;Rom;Lyon;Nizza\n");
    set.close();
    QProcess shell; // QProcess hands its arguments over as UTF-8: the shell passes the byte itself
    // After -c and its script, sh takes the next argument as $0, here the program, and the one
    // after as $1, the folder. printf turns octal 351 into the byte E9. With exec the program
    // replaces the shell, so the exit code read below is its own.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --check \"$(printf '%s/Caf\\351.csv' \"$1\")\""),
                                            QStringLiteral(KOLIBRIX_EXE), dir.path()});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()),
              QStringLiteral("Der Dateiname enthält Zeichen, die nicht UTF-8 sind: benenne die Datei um, dann lässt sie sich lesen.\n"));
}

TEST_F(CheckCommand, TakesTheSpreadsheetsOwnFiles)
{
    const Finished sound = kolibrix({QStringLiteral("--check"), QStringLiteral(SHEETS_DIR "/quiz.ods")});
    EXPECT_EQ(sound.exitCode, 0) << sound.out.toStdString();
    EXPECT_EQ(sound.out, QStringLiteral("4 Fragen in 4 Runden.\n"));
    const Finished faulty = kolibrix({QStringLiteral("--check"), QStringLiteral(SHEETS_DIR "/fehler.xlsx")});
    EXPECT_EQ(faulty.exitCode, 1);
    EXPECT_EQ(faulty.out, QStringLiteral("Zeile 6: Runde 21 gibt es nicht (1 bis 20).\n"
                                         "Zeile 7: Runde „2.5“ ist keine Zahl.\n"
                                         "Zeile 8: „Falsch 2“ ist leer.\n"));
}

TEST_F(CheckCommand, HelpAndVersionAnswerWithoutAWindow)
{
    const Finished help = kolibrix({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--check <DATEI>"))) << help.out.toStdString();
    // Qt's own words of the help in German, as Qt's translations give them.
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: "))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("\nOptionen:\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("Zeigt Hilfe zu den Kommandozeilenoptionen an."))) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());
    const Finished version = kolibrix({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // Only the major number is fixed: 1.4 would pass, 2.0 would not.
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kolibrix 1."))) << version.out.toStdString();
    EXPECT_EQ(version.err, QString());
}

TEST_F(CheckCommand, AnUnknownOptionIsToldAndFailsWithoutAWindow)
{
    const QString set = file(QStringLiteral("f.csv"), "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;a;b;c;d\n");
    // With a single dash, "-check" is read as the short options c, h, e, c and k. The h is missing
    // from the message because -h is known as help, and c appears twice because it was given
    // twice.
    const struct {
        QStringList arguments;
        QString told;
    } cases[] = {
        {{QStringLiteral("-check"), set}, QStringLiteral("kolibrix: Unbekannte Optionen: c, e, c, k.\n")},
        {{QStringLiteral("--chek"), set}, QStringLiteral("kolibrix: Unbekannte Option 'chek'.\n")},
        {{QStringLiteral("--check")}, QStringLiteral("kolibrix: Nach '--check' fehlt der Wert.\n")},
    };
    for (const auto& c : cases) {
        // The cases share the same checks, so a failure needs the command line to show which one
        // it was.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Finished run = kolibrix(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        // Usage errors go to the error channel alone, unlike faults in a set, which are the answer
        // itself and go to standard output.
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, c.told);
    }
}

} // namespace
