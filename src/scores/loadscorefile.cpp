/*
 * Loads the sound setting before the high scores, each through its own object.
 */
#include "loadscorefile.h"
#include "highscores.h"
#include "soundsetting.h"

void LoadScoreFile(SoundSetting& sound, Highscores& highscores)
{
    sound.load();
    highscores.load();
}
