#include "desktoplinks.h"
#include <QDesktopServices>
#include <QUrl>

qint32 DesktopLinks::StartURL(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url)) ? Opened : NotOpened;
}
