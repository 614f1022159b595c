// The one entry of the sound module: the player of the cue files, on Qt Multimedia.
#include "soundcues.h"
#include "soundmodule.h"

extern "C" Q_DECL_EXPORT CuePlayer* kolibrixMakeCuePlayer(const QStringList& cueFolders)
{
    return new SoundCues(cueFolders);
}

// The game takes the function for this type: a change of one without the other does not build.
[[maybe_unused]] static constexpr MakeCuePlayer factoryType = &kolibrixMakeCuePlayer;
