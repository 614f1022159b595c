// The game's real window (offscreen) as the teacher plays a Klassenquiz in it, on the score file
// and history of the folder given, moved by lines on stdin so that a test can kill it (SIGKILL)
// in the middle of a round and start it again on the same folder. The room's clock moves only
// with "tick", a tenth each. Answers each line with one line on stdout:
//   offered       the question "Klassenquiz fortsetzen? …" on the welcome screen, or "none"
//   key K         the key K (J, N, Return, Escape) to the window, as the teacher presses it
//   open          "Start", then "Klassenquiz": "<port> <code>" of the lobby
//   tick N        the room's clock N tenths on
//   state         the room as JSON: screen, round, phase, players with points and connection
//   answers       the open round's answers, the right one first, between bars
// A second argument names a socket inherited from the test that holds the room's port until the
// first "key J", so that no other test's room takes it while the game starts again.
#include "classresume.h"
#include "classroom.h"
#include "classview.h"
#include "fakeservices.h"
#include "kolibrix.h"
#include "roomclock.h"
#include "screenstate.h"
#include "testwindow.h"
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <iostream>
#include <unistd.h>

namespace {

QByteArray state(Kolibrix& window)
{
    const ClassRoom& room = window.classRoom();
    QJsonArray players;
    for (const RoomPlayer& p : room.players())
        players.append(QJsonObject{{"name", p.name}, {"points", p.points}, {"connected", p.connected}});
    return QJsonDocument(QJsonObject{{"screen", int(window.ui.screens->current())}, {"round", room.round()},
                                     {"phase", int(room.phase())}, {"players", players}})
        .toJson(QJsonDocument::Compact);
}

int heldPort = -1;

QByteArray command(Kolibrix& window, const QStringList& words)
{
    Elements& ui = window.ui;
    const QString verb = words.value(0);
    if (verb == "offered")
        return ui.screens->current() == Screen::ClassResume ? ui.classResume.question->caption().toUtf8() : "none";
    if (verb == "key") {
        const QString key = words.value(1);
        const Qt::Key k = key == "J" ? Qt::Key_J : key == "N" ? Qt::Key_N : key == "Escape" ? Qt::Key_Escape : Qt::Key_Return;
        if (k == Qt::Key_J && heldPort >= 0) { // "Ja" opens the room on that port
            ::close(heldPort);
            heldPort = -1;
        }
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, k);
        return "ok";
    }
    if (verb == "open") {
        if (!clickLikePlayer(ui.welcome.startButton) || !clickLikePlayer(ui.klass.startButton))
            return "no";
        return QStringLiteral("%1 %2").arg(window.classRoom().port()).arg(window.classRoom().roomCode()).toUtf8();
    }
    if (verb == "tick") {
        for (int i = 0; i < words.value(1, "1").toInt(); ++i)
            window.classView().clockTick();
        return "ok";
    }
    if (verb == "answers") {
        QStringList answers;
        for (const QString& a : window.classRoom().currentRound().question.answers)
            answers << a;
        return answers.join(QLatin1Char('|')).toUtf8();
    }
    return verb == "state" ? state(window) : "unknown";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (argc != 2 && argc != 3)
        return 2;
    if (argc == 3)
        heldPort = QByteArray(argv[2]).toInt();
    FakeServices fakes;
    Random random(11);
    Kolibrix window(fakes.services, random, QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("VKKolibrix.vkx")));
    ClassRoom& room = window.classRoom();
    room.setClock(RoomClock::stepped());
    // Only "tick" moves the room's clock: the window's own timer stops as each round opens.
    QObject::connect(&room, &ClassRoom::roundStarted, &window, [&] { window.ui.timers.classClock->stop(); });
    window.showCentred();
    QSignalSpy looked(&window.classResume(), &ClassResume::looked);
    window.ui.screens->close(Screen::Intro);
    if (looked.isEmpty() && !looked.wait(10000))
        return 3;
    std::cout << "ready" << std::endl;
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        std::cout << command(window, QString::fromStdString(line).split(' ', Qt::SkipEmptyParts)).constData() << std::endl;
    });
    return app.exec();
}
