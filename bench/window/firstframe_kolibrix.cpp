// The game's window, as main.cpp makes it, up to its first painted frame.
#include "firstframe.h"
#include "kolibrix.h"
#include "qttranslations.h"
#include "scorefile.h"
#include "systemservices.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtTranslations::install();
    SystemServices system(QCoreApplication::applicationDirPath());
    Random random = Random::seededFromClock();
    Kolibrix window(system.services(), random, ScoreFile::path());
    FirstFrame probe(&window);
    window.showCentred();
    return app.exec();
}
