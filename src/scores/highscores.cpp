#include "highscores.h"
#include "profile.h"
#include "scorefile.h"

Highscores::Highscores(QString scoreFile) : scoreFile_(std::move(scoreFile)) {}

void Highscores::load()
{
    for (int i = 0; i < Places; ++i)
        places_[i].points = GetINISetting(scoreFile_, ScoreFile::Section, ScoreFile::PointsEntries[i], ScoreFile::PointsDefault);
    for (int i = 0; i < Places; ++i)
        places_[i].name = GetINISetting(scoreFile_, ScoreFile::Section, ScoreFile::NameEntries[i], ScoreFile::NameDefault);
}

void Highscores::SaveHighscores()
{
    for (int i = 0; i < Places; ++i)
        SaveINISetting(scoreFile_, ScoreFile::Section, ScoreFile::PointsEntries[i], places_[i].points);
    for (int i = 0; i < Places; ++i)
        SaveINISetting(scoreFile_, ScoreFile::Section, ScoreFile::NameEntries[i], places_[i].name);
}

void Highscores::setPlace(int index, const HighscoreEntry& entry) { places_.at(static_cast<std::size_t>(index)) = entry; }
