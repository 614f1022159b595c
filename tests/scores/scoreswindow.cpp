/*
 * Starts the window on the score file in its temporary folder and plays a game to its end with a
 * set score. start() must come before endGame(), and each further start() builds a new window on
 * the same file.
 */
#include "scoreswindow.h"
#include "scorefile.h"
#include "../game/gameprobe.h"
#include <QLocale>

ScoresWindow::ScoresWindow()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

Kolibrix& ScoresWindow::start()
{
    // The old window goes ahead of the Random it was built with.
    window.reset();
    random = std::make_unique<Random>(1234);
    window = std::make_unique<Kolibrix>(services.services, *random, path());
    window->ui.timers.intro->stop();
    return *window;
}

void ScoresWindow::endGame(const QString& player, int scoreTenths)
{
    Game& game = window->game();
    game.start(player);
    game.transitionTick(); // the question opens
    GameProbe::setScore(game, scoreTenths);
    game.answer(Game::B);
}

QByteArray scoreFileText(const QList<QPair<QString, QByteArray>>& entries, const char* lineEnd)
{
    QByteArray text = "[" + ScoreFile::Section.toLatin1() + "]" + lineEnd;
    for (const auto& [name, value] : entries)
        text += name.toLatin1() + "=" + value + lineEnd;
    return text;
}
