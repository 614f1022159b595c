/*
 * Turns a link without a scheme into a local file link before handing it to the desktop.
 */
#include "desktoplinks.h"
#include "gamefiles.h"
#include <QDesktopServices>
#include <QUrl>

qint32 DesktopLinks::openUrl(const QString& url)
{
    QUrl link(url);
    if (link.isRelative()) {
        // Only the path is looked up; a query or fragment is dropped.
        const QString page = findGameFile(gameFolders_, link.path());
        if (page.isEmpty())
            return NotOpened;
        link = QUrl::fromLocalFile(page);
    }
    return QDesktopServices::openUrl(link) ? Opened : NotOpened;
}
