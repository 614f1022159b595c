#include "gamefiles.h"
#include <QDir>
#include <QFileInfo>

// Set by the build: the installed data folder as seen from the installed program's folder, so an
// installation that is moved elsewhere as a whole (or unpacked under a staging folder) still finds it.
#ifndef KOLIBRIX_DATA_FROM_PROGRAM
#define KOLIBRIX_DATA_FROM_PROGRAM "../share/kolibrix"
#endif
#ifndef KOLIBRIX_MODULES_FROM_PROGRAM
#define KOLIBRIX_MODULES_FROM_PROGRAM "../lib/kolibrix"
#endif

namespace {
QStringList programFolderThen(const QString& programFolder, const QString& relativeFolder)
{
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + relativeFolder);
    if (installed == QDir::cleanPath(programFolder))
        return {programFolder};
    return {programFolder, installed};
}
}

QStringList gameFileFolders(const QString& programFolder)
{
    return programFolderThen(programFolder, QStringLiteral(KOLIBRIX_DATA_FROM_PROGRAM));
}

QStringList gameModuleFolders(const QString& programFolder)
{
    return programFolderThen(programFolder, QStringLiteral(KOLIBRIX_MODULES_FROM_PROGRAM));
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
