#include "highscores.h"
#include "elements.h"
#include "profile.h"
#include "scorefile.h"

Highscores::Highscores(Elements& ui, QString scoreFile) : ui_(ui), scoreFile_(std::move(scoreFile)) {}

void Highscores::load()
{
    for (int i = 0; i < Places; ++i)
        ui_.lblPunkte[i]->setCaption(
            GetINISetting(scoreFile_, ScoreFile::Section, ScoreFile::PointsEntries[i], ScoreFile::PointsDefault));
    for (int i = 0; i < Places; ++i)
        ui_.lblName[i]->setCaption(
            GetINISetting(scoreFile_, ScoreFile::Section, ScoreFile::NameEntries[i], ScoreFile::NameDefault));
}

void Highscores::SaveHighscores()
{
    for (int i = 0; i < Places; ++i)
        SaveINISetting(scoreFile_, ScoreFile::Section, ScoreFile::PointsEntries[i], ui_.lblPunkte[i]->Caption());
    for (int i = 0; i < Places; ++i)
        SaveINISetting(scoreFile_, ScoreFile::Section, ScoreFile::NameEntries[i], ui_.lblName[i]->Caption());
}

HighscoreEntry Highscores::place(int index) const
{
    return {ui_.lblPunkte[index]->Caption(), ui_.lblName[index]->Caption()};
}

void Highscores::setPlace(int index, const HighscoreEntry& entry)
{
    ui_.lblPunkte[index]->setCaption(entry.points);
    ui_.lblName[index]->setCaption(entry.name);
}
