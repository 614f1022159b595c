/*
 * Holds the five places in memory and keeps them in step with the score file. Both load and record
 * replace the table with the file's values and then enter the games in unsaved_ again, which would
 * otherwise be lost by the fresh read. A game leaves unsaved_ only after a write that succeeded.
 */
#include "highscores.h"
#include "profile.h"
#include "profilereader.h"
#include "scorefile.h"
#include "scorefilelock.h"

namespace {
// The points of places 1 to 5, then their names: the order in which the table is written.
QList<QString> tableEntries()
{
    QList<QString> entries(ScoreFile::PointsEntries.begin(), ScoreFile::PointsEntries.end());
    entries.append(QList<QString>(ScoreFile::NameEntries.begin(), ScoreFile::NameEntries.end()));
    return entries;
}
}

Highscores::Highscores(QString scoreFile) : scoreFile_(std::move(scoreFile))
{
    places_.fill({ScoreFile::PointsDefault, ScoreFile::NameDefault});
}

void Highscores::takeFrom(QByteArrayView scoreFileText)
{
    // The values come in the order of tableEntries(): points at 0 to 4, names at 5 to 9, so place
    // 1 takes 0 and 5.
    const QList<std::optional<QString>> stored = readProfileValues(scoreFileText, ScoreFile::Section, tableEntries());
    for (int i = 0; i < Places; ++i) {
        places_[i].points = profileReply(stored[i], ScoreFile::PointsDefault);
        places_[i].name = profileReply(stored[Places + i], ScoreFile::NameDefault);
    }
}

void Highscores::enterUnsaved()
{
    for (const Game& game : unsaved_)
        enter(game.name, game.points);
}

void Highscores::load()
{
    if (const std::optional<QByteArray> text = readProfileText(scoreFile_)) {
        takeFrom(*text);
        enterUnsaved();
    }
}

void Highscores::record(const QString& name, std::int16_t points)
{
    // Queued before the file is touched, so enterUnsaved() below enters this game along with the
    // earlier ones.
    unsaved_.push_back({name, points});
    makeProfileFolder(scoreFile_); // the lock lies beside the file
    const ScoreFileLock lock(scoreFile_);
    const std::optional<QByteArray> former = readProfileText(scoreFile_);
    // The table was not read afresh and still holds the earlier unsaved games, so only the new one
    // is entered.
    if (!former) {
        enter(name, points);
        return;
    }
    takeFrom(*former);
    enterUnsaved();
    if (writeProfileText(scoreFile_, withProfileValues(*former, ScoreFile::Section, tableValues()), *former))
        unsaved_.clear();
}

ProfileValues Highscores::tableValues() const
{
    const QList<QString> entries = tableEntries();
    ProfileValues values;
    for (int i = 0; i < Places; ++i)
        values.append({entries[i], places_[i].points});
    for (int i = 0; i < Places; ++i)
        values.append({entries[Places + i], places_[i].name});
    return values;
}

void Highscores::setPlace(int index, const HighscoreEntry& entry) { places_.at(static_cast<std::size_t>(index)) = entry; }
