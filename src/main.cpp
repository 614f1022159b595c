#include "kolibrix.h"
#include "systemservices.h"
#include "scorefile.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLIBRIX_APP_ID)); // the desktop finds launcher and icon by it
    SystemServices system(QCoreApplication::applicationDirPath());
    Random random = Random::seededFromClock();
    Kolibrix window(system.services(), random, ScoreFile::path());
    window.showCentred();
    return app.exec();
}
