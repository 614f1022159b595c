#include "commandline.h"
#include "kolibrix.h"
#include "qttranslations.h"
#include "systemservices.h"
#include "scorefile.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    // An unknown option ends here, before any window platform is loaded. An answer on the
    // command line needs no display, and the fonts for checking a set.
    const CommandLine::Start start = CommandLine::start(argc, argv);
    if (start == CommandLine::Start::Refused)
        return 1;
    if (start == CommandLine::Start::Answer) {
        CommandLine::quiet();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KOLIBRIX_VERSION));
    QtTranslations::install(); // the dialogs and the command line's help in German
    if (const std::optional<int> exitCode = CommandLine::run(QCoreApplication::arguments()))
        return *exitCode;
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLIBRIX_APP_ID)); // the desktop finds launcher and icon by it
    SystemServices system(QCoreApplication::applicationDirPath());
    Random random = Random::seededFromClock();
    Kolibrix window(system.services(), random, ScoreFile::path());
    window.showCentred();
    return app.exec();
}
