#include "desktoplinks.h"
#include "desktopprogram.h"
#include "gamefiles.h"
#include <QDesktopServices>
#include <QUrl>

qint32 DesktopLinks::openUrl(const QString& url)
{
    const QUrl link(url);
    if (link.isRelative()) {
        const QString page = findGameFile(gameFolders_, link.path());
        return !page.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(page)) ? Opened : NotOpened;
    }
    // A player's file or folder of a kind no program takes would go to xdg-open, which fails
    // without a word: the desktop's own launcher says whether a program started.
    if (link.isLocalFile())
        if (const std::optional<bool> started = DesktopProgram::open(link.toLocalFile()))
            return *started ? Opened : NotOpened;
    return QDesktopServices::openUrl(link) ? Opened : NotOpened;
}
