#pragma once
// Opens web and mail links with whatever the desktop has chosen for them. A link without a scheme
// names a page that comes with the game (the help page), found where the game's files are. A
// player's own file or folder goes to the desktop's program for its kind, and fails where there
// is none that can start.
#include "services.h"
#include <QStringList>

class DesktopLinks : public LinkOpener {
public:
    // The shell's convention, which the game keeps: above 32 the link went out, anything else failed.
    static constexpr qint32 Opened = 42;
    static constexpr qint32 NotOpened = 2;

    explicit DesktopLinks(const QStringList& gameFolders = {}) : gameFolders_(gameFolders) {}
    qint32 openUrl(const QString& url) override;

private:
    QStringList gameFolders_;
};
