#include "gamefiles.h"
#include <QDir>
#include <QFileInfo>

// Set by the build: the installed data folder as seen from the installed program's folder, so an
// installation that is moved elsewhere as a whole (or unpacked under a staging folder) still finds it.
#ifndef KOLIBRIX_DATA_FROM_PROGRAM
#define KOLIBRIX_DATA_FROM_PROGRAM "../share/kolibrix"
#endif

QStringList gameFileFolders(const QString& programFolder)
{
    const QString dataFolder = QDir::cleanPath(programFolder + QStringLiteral("/" KOLIBRIX_DATA_FROM_PROGRAM));
    if (dataFolder == QDir::cleanPath(programFolder))
        return {programFolder};
    return {programFolder, dataFolder};
}

QString findGameFile(const QStringList& folders, const QString& fileName)
{
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + fileName;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
