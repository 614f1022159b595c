#pragma once
// The sound cues' player lives in a module of its own (kolibrix-sound.so) with Qt Multimedia and
// the audio libraries behind it, so the window starts without loading them. The module makes its
// player through one C function of this name and type.
#include "services.h"
#include <QStringList>

inline constexpr char SoundModuleName[] = "kolibrix-sound.so";
inline constexpr char SoundModuleFactory[] = "kolibrixMakeCuePlayer";
// Takes the cue files' folders; the caller owns the player and keeps the module loaded while it lives.
using MakeCuePlayer = CuePlayer* (*)(const QStringList& cueFolders);
