// Temporary stand-ins until the real services land.
#include "systemservices.h"
namespace {
class SilentCues : public CuePlayer { public: void PlayCue(const QString&) override {} };
// A result of 0 is not above 32, so it counts as a link that did not open.
class NoLinks : public LinkOpener { public: qint32 StartURL(const QString&) override { return 0; } };
class NoFlag : public ScreenSaverFlag { public: void SetScreenSaverRunning(bool) override {} };
}
// The bundle refers to the three objects, which therefore have to exist before it.
SystemServices::SystemServices(const QString&)
    : cues_(new SilentCues), links_(new NoLinks), screenSaver_(new NoFlag),
      services_(new Services{*cues_, *links_, *screenSaver_})
{
}
SystemServices::~SystemServices() = default;
