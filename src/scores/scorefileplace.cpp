#include "scorefileplace.h"
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {
// Asked of the system for the player who runs the game: root may write anywhere, a player may not.
bool mayWrite(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}
}

namespace ScoreFilePlace {

QString playerFolder(const QString& xdgDataHome, const QString& home)
{
    const QString dataHome = QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/kolibrix"));
}

QString playerFolder()
{
    return playerFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

QString choose(const QString& programFolder, const QString& playerFolder)
{
    const QString besideProgram = programFolder + QLatin1Char('/') + FileName;
    if (mayWrite(programFolder, W_OK | X_OK) || mayWrite(besideProgram, W_OK))
        return besideProgram;
    return playerFolder + QLatin1Char('/') + FileName;
}

} // namespace ScoreFilePlace
