// The game's window ending through its farewell, in a process of its own, built as main() builds
// it, so that a test can see how the program ends. Its score file and history live in the folder
// given first. It tells on its output: "history open" while the history has its write-ahead log,
// "ende" when "Ende" has been clicked, "shown" whenever the window is shown after that, "quit"
// when the application is asked to quit, "returned" when the event loop returns. With the second
// argument "f8", F8 is pressed while the logo dissolves; with "checking", "Ende" is clicked while
// thirty costly sets in fragen/ wait for their checks ("checking" is told). The status is the
// event loop's.
#include "farewell.h"
#include "fakeservices.h"
#include "gamehistory.h"
#include "kolibrix.h"
#include "screenstate.h"
#include "setchecks.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

void tell(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

class ShowWatch : public QObject {
public:
    bool afterEnde = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (afterEnde && event->type() == QEvent::Show)
            tell("shown");
        return false;
    }
};

// Thirty sets of 5,000 rows whose every text is too long: each a fair part of a second to check.
void putCostlySets(const QDir& folder)
{
    QByteArray bytes = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
    for (int i = 0; i < 5000; ++i)
        bytes += "1;" + QByteArray("Kat ").repeated(20) + ";" + QByteArray("Wie heißt das? ").repeated(20) + QByteArray::number(i)
            + ";" + QByteArray("Antwort ").repeated(15) + ";" + QByteArray("Falsch ").repeated(16) + ";" + QByteArray("Nein ").repeated(22)
            + ";" + QByteArray("Doch ").repeated(23) + "\n";
    folder.mkpath(QStringLiteral("fragen"));
    for (int i = 0; i < 30; ++i) {
        QFile file(folder.filePath(QStringLiteral("fragen/Teuer %1.csv").arg(i)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool duringF8 = argc > 2 && std::strcmp(argv[2], "f8") == 0;
    const bool duringChecks = argc > 2 && std::strcmp(argv[2], "checking") == 0;
    FakeServices fakes;
    Random random(1);
    Kolibrix window(fakes.services, random, folder.filePath(QStringLiteral("VKKolibrix.vkx")));
    window.ui.timers.intro->stop();
    window.ui.screens->close(Screen::Intro); // the intro is over
    window.showCentred();
    if (window.history().open() == HistoryFile::State::Writable && window.history().players().isEmpty()
        && QFile::exists(folder.filePath(GameHistory::FileName + QStringLiteral("-wal"))))
        tell("history open");

    ShowWatch watch;
    window.installEventFilter(&watch);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { tell("quit"); });
    if (duringF8) // right after the farewell's first tick, while the logo dissolves
        QObject::connect(window.ui.timers.farewell, &QTimer::timeout, &window,
                         [&window] { QTimer::singleShot(50, &window, [&window] { QTest::keyClick(&window, Qt::Key_F8); }); });
    if (duringChecks)
        putCostlySets(folder);
    QTimer::singleShot(0, [&] {
        if (duringChecks) {
            window.setChecks().sets(); // as the new-game panel looks: every check starts
            if (window.setChecks().busy())
                tell("checking");
        }
        window.ui.welcome.endButton->click();
        tell("ende");
        watch.afterEnde = true;
    });
    const int status = QApplication::exec();
    tell("returned");
    return status;
}
