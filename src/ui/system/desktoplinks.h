#pragma once
// Opens web and mail links with whatever the desktop has chosen for them.
#include "services.h"

class DesktopLinks : public LinkOpener {
public:
    // The shell's convention, which the game keeps: above 32 the link went out, anything else failed.
    static constexpr qint32 Opened = 42;
    static constexpr qint32 NotOpened = 2;

    qint32 StartURL(const QString& url) override;
};
