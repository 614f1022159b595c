#pragma once
// Start-up's reading of the score file: the sound setting, then the points, then the names.
class SoundSetting;
class Highscores;
void LoadScoreFile(SoundSetting& sound, Highscores& highscores);
