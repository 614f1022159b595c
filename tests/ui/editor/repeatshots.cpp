// Opens the Rückblick of a class game of 40 rounds (or REPEAT_SHOTS_ROUNDS) in the real window
// and saves it, as it opens (the rounds most got wrong ticked), with two ticks changed by X and a
// click, scrolled to the end, and in full screen; to be looked at. Not a test: it checks nothing.
//   repeat_shots <folder>
#include "reviewpanel.h"
#include "testwindow.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {

ClassGame lesson(int rounds)
{
    const char* categories[] = {"Tiere", "Erdkunde", "Führerschein", "Musik"};
    ClassGame game;
    game.when = QDateTime(QDate(2027, 1, 4), QTime(10, 0), Qt::UTC);
    game.questionSet = QStringLiteral("Klasse7b");
    for (int r = 1; r <= rounds; ++r) {
        RoundRecord round;
        round.round = r;
        round.questionSet = game.questionSet;
        round.category = QString::fromUtf8(categories[r % 4]);
        round.question = QStringLiteral("Frage %1: Welche Antwort ist hier die richtige?").arg(r);
        round.answers = {QStringLiteral("Richtig %1").arg(r), QStringLiteral("Falsch"), QStringLiteral("Auch falsch"), QStringLiteral("Nie")};
        game.rounds.push_back(round);
    }
    for (int p = 0; p < 6; ++p) {
        ClassPlayerResult player;
        player.name = QStringLiteral("Kind %1").arg(p + 1);
        player.place = p + 1;
        for (int r = 1; r <= rounds; ++r) {
            ClassAnswer a;
            a.played = true;
            a.chosen = (r * 7 + p * 3) % 10 < (r % 3 == 0 ? 7 : 3) ? 1 : 0;
            player.answers.push_back(a);
        }
        game.players.push_back(player);
    }
    return game;
}

void press(QWidget* window, Qt::Key key) { QTest::keyClick(window, key); }

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestWindow w;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    w.ui.screens->close(Screen::Intro);
    w.window->show();
    const auto save = [&](const char* name) {
        QTest::qWait(200);
        w.window->grab().save(folder.filePath(QString::fromUtf8(name)));
    };
    // REPEAT_SHOTS_ROUNDS=400 shows a lesson of every round a set can have, and how long it took.
    const int rounds = qEnvironmentVariableIsSet("REPEAT_SHOTS_ROUNDS") ? qEnvironmentVariableIntValue("REPEAT_SHOTS_ROUNDS") : 40;
    QElapsedTimer clock;
    clock.start();
    w.window->review().showClassGame(lesson(rounds));
    qInfo("%d rounds shown in %lld ms", rounds, clock.elapsed());
    save("repeat-open.png");
    press(w.window.get(), Qt::Key_Down);
    press(w.window.get(), Qt::Key_X);
    ReviewRow* row = w.ui.review.rounds->row(0);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->pickBox().center().toPoint());
    save("repeat-changed.png");
    press(w.window.get(), Qt::Key_End);
    save("repeat-end.png");
    press(w.window.get(), Qt::Key_F8);
    press(w.window.get(), Qt::Key_Home);
    save("repeat-fullscreen.png");
    if (qEnvironmentVariableIsSet("REPEAT_SHOTS_WAIT"))
        QTest::qWait(qEnvironmentVariableIntValue("REPEAT_SHOTS_WAIT"));
    return 0;
}
