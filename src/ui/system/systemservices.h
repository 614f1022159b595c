#pragma once
// The services of this system, as the running game uses them.
#include "services.h"
#include <memory>

class SystemServices {
public:
    explicit SystemServices(const QString& programFolder);
    ~SystemServices();
    Services& services() { return *services_; }

private:
    std::unique_ptr<CuePlayer> cues_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<ScreenSaverFlag> screenSaver_;
    std::unique_ptr<Services> services_;
};
