#include "desktoplinks.h"
#include "gamefiles.h"
#include <QDesktopServices>
#include <QUrl>

qint32 DesktopLinks::StartURL(const QString& url)
{
    QUrl link(url);
    if (link.isRelative()) {
        const QString page = FindGameFile(gameFolders_, link.path());
        if (page.isEmpty())
            return NotOpened;
        link = QUrl::fromLocalFile(page);
    }
    return QDesktopServices::openUrl(link) ? Opened : NotOpened;
}
