// The game as a player starts it, on the score file and cue files that the program itself would
// choose from where it lies and who runs it; it plays one game under the name given on the command
// line and loses it in round 1. The install tests put it beside the installed program and run it as
// an unprivileged player. It prints what it chose and the table it read at its start.
#include "deferredcues.h"
#include "fakeservices.h"
#include "gamefiles.h"
#include "kolibrix.h"
#include "scorefile.h"
#include "soundmodule.h"
#include "testwindow.h"
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <cstdio>

namespace {
void print(const QString& line) { std::printf("%s\n", qPrintable(line)); }

bool failed(const char* step)
{
    print(QStringLiteral("could not play: ") + QLatin1String(step));
    return false;
}

bool playAndLose(Kolibrix& window, const QString& player)
{
    Elements& ui = window.ui;
    if (!clickLikePlayer(ui.welcome.startButton))
        return failed("Start");
    ui.newGame.nameBox->setText(player);
    if (!clickLikePlayer(ui.newGame.okButton))
        return failed("OK");
    // The transition shows the question; the first field holds the right answer wherever it stands,
    // so the second is wrong.
    // The click goes in as soon as the field lies open to the pointer.
    return QTest::qWaitFor([&] { return ui.play.answerFields[1]->isVisible() && clickLikePlayer(ui.play.answerFields[1]); }, 10000)
        || failed("no question to answer");
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString scoreFile = ScoreFile::path(); // as the program asks for it, once at its start
    print(QStringLiteral("score file: ") + scoreFile);
    const QStringList cueFolders = gameFileFolders(QCoreApplication::applicationDirPath());
    print(QStringLiteral("intro cue: ") + findGameFile(cueFolders, Cue::Intro));
    const QStringList moduleFolders = gameModuleFolders(QCoreApplication::applicationDirPath());
    print(QStringLiteral("sound module: ") + findGameFile(moduleFolders, QString::fromLatin1(SoundModuleName)));
    DeferredCues cues(cueFolders, moduleFolders); // the real player, as the game loads it
    cues.playCue(Cue::Intro);

    FakeServices services;
    Random random = Random::seededFromClock();
    Kolibrix window(services.services, random, scoreFile);
    for (int place = 0; place < 5; ++place)
        print(QStringLiteral("place %1 at start: %2 %3")
                  .arg(place + 1)
                  .arg(window.ui.highscore.points[place]->caption(), window.ui.highscore.names[place]->caption()));
    window.ui.timers.intro->stop(); // the intro is not what this is about
    window.ui.screens->close(Screen::Intro);
    window.showCentred();
    if (!playAndLose(window, QString::fromLocal8Bit(argv[1])))
        return 1;
    const bool settled = QTest::qWaitFor(
        [&cues] { return cues.state() == DeferredCues::State::Ready || cues.state() == DeferredCues::State::Silent; }, 10000);
    if (settled)
        print(cues.state() == DeferredCues::State::Ready ? QStringLiteral("sound: loaded") : QStringLiteral("sound: silent"));
    print(QStringLiteral("game over"));
    return 0;
}
