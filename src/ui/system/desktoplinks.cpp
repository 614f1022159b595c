#include "desktoplinks.h"
#include "desktopprogram.h"
#include "gamefiles.h"
#include <QFileInfo>
#include <QDesktopServices>
#include <QUrl>

qint32 DesktopLinks::openUrl(const QString& url)
{
    QUrl link(url);
    if (link.isRelative()) {
        const QString page = findGameFile(gameFolders_, link.path());
        if (page.isEmpty())
            return NotOpened;
        link = QUrl::fromLocalFile(page);
    }
    // A file of a kind no program takes would go to xdg-open, which fails without a word.
    if (link.isLocalFile() && QFileInfo(link.toLocalFile()).isFile() && !DesktopProgram::existsFor(link.toLocalFile()))
        return NotOpened;
    return QDesktopServices::openUrl(link) ? Opened : NotOpened;
}
