/*
 * Builds the three services and bundles references to them; the bundle comes last because it
 * dereferences the other three pointers, an order set by the header's member declarations.
 */
#include "systemservices.h"
#include "desktoplinks.h"
#include "gamefiles.h"
#include "screensaverinhibit.h"
#include "deferredcues.h"

SystemServices::SystemServices(const QString& programFolder)
    : cues_(std::make_unique<DeferredCues>(gameFileFolders(programFolder), gameModuleFolders(programFolder))),
      links_(std::make_unique<DesktopLinks>(gameFileFolders(programFolder))),
      screenSaver_(std::make_unique<ScreenSaverInhibit>()),
      services_(std::make_unique<Services>(Services{*cues_, *links_, *screenSaver_}))
{
}

SystemServices::~SystemServices() = default;
