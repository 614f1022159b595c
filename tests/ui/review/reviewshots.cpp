// Plays a lost, a timed-out and a won game in the real window, offscreen, and saves the stage
// at the end screen and with the look back open, to be looked at; for the won game also with a
// round chosen by the keys, and in full screen. Not a test: it checks nothing.
//   review_shots <folder>
// Full screen takes the size of the offscreen screen: QT_QPA_PLATFORM=offscreen:configfile=...
#include "testwindow.h"
#include "roundview.h"
#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

struct Player {
    TestWindow w{5};
    Elements& ui = w.ui;
    Game& game = w.window->game();
    QString folder;

    void save(const QString& name) { ui.stage->grab().save(QDir(folder).filePath(name)); }
    void saveWindow(const QString& name) { w.window->grab().save(QDir(folder).filePath(name)); }
    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(w.window.get(), key);
    }
    void showQuestion()
    {
        for (int i = 0; i < 3 && !game.questionOpen(); ++i)
            game.transitionTick();
    }
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            game.tick();
    }
    void start()
    {
        clickLikePlayer(ui.welcome.startButton);
        ui.newGame.nameBox->setText(QStringLiteral("Anna"));
        clickLikePlayer(ui.newGame.okButton);
        showQuestion();
    }
    void right(int tenths)
    {
        tick(tenths);
        clickLikePlayer(ui.play.answerFields[0]);
        showQuestion();
    }
    void endScreen(const QString& name)
    {
        w.window->rounds().endScreenTick();
        save(name);
        clickLikePlayer(ui.welcome.reviewButton);
    }
};

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Player player;
    player.folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    player.ui.screens->close(Screen::Intro);

    player.start();
    player.right(23);
    player.right(151);
    player.tick(87);
    clickLikePlayer(player.ui.play.answerFields[2]);
    player.endScreen(QStringLiteral("end-lost.png"));
    player.save(QStringLiteral("review-lost.png"));
    clickLikePlayer(player.ui.review.backButton);
    clickLikePlayer(player.ui.welcome.playAgainButton);
    player.save(QStringLiteral("welcome-after.png"));

    player.start();
    for (int round = 1; round < 20; ++round) {
        if (round == 4 || round == 13)
            player.game.useJoker(round == 4 ? Game::Left : Game::Right);
        player.right(round * 13 % 170);
    }
    player.tick(42);
    clickLikePlayer(player.ui.play.answerFields[0]);
    player.endScreen(QStringLiteral("end-won.png"));
    player.save(QStringLiteral("review-won.png"));
    player.press(Qt::Key_Down, 4); // round 4, with the left joker
    player.save(QStringLiteral("review-won-joker.png"));
    player.press(Qt::Key_End);
    player.save(QStringLiteral("review-won-end.png"));
    player.press(Qt::Key_F8);
    player.press(Qt::Key_PageUp);
    player.saveWindow(QStringLiteral("review-won-fullscreen.png"));
    player.press(Qt::Key_F8);
    clickLikePlayer(player.ui.review.backButton);
    clickLikePlayer(player.ui.welcome.playAgainButton);

    player.start();
    player.right(5);
    player.tick(300);
    player.endScreen(QStringLiteral("end-timeout.png"));
    player.save(QStringLiteral("review-timeout.png"));
    return 0;
}
