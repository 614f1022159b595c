/*
 * Creates the real services and bundles references to them for the game.
 */
#include "systemservices.h"
#include "desktoplinks.h"
#include "gamefiles.h"
#include "screensaverinhibit.h"
#include "soundcues.h"

// The bundle points into the first three members, so they must stay declared ahead of it.
SystemServices::SystemServices(const QString& programFolder)
    : cues_(std::make_unique<SoundCues>(gameFileFolders(programFolder))),
      links_(std::make_unique<DesktopLinks>(gameFileFolders(programFolder))),
      screenSaver_(std::make_unique<ScreenSaverInhibit>()),
      services_(std::make_unique<Services>(Services{*cues_, *links_, *screenSaver_}))
{
}

SystemServices::~SystemServices() = default;
