/*
 * Reads the stored sound setting as a number and writes changes back as "1" or "0". storedText_
 * keeps the text as read, even when it is neither.
 */
#include "soundsetting.h"
#include "profile.h"
#include "scorefile.h"
#include "scorefilelock.h"
#include <QLocale>

SoundSetting::SoundSetting(QString scoreFile) : scoreFile_(std::move(scoreFile)) {}

std::optional<bool> SoundSetting::load()
{
    storedText_ = readProfileValue(scoreFile_, ScoreFile::Section, ScoreFile::SoundEntry, ScoreFile::SoundDefault);
    bool isNumber = false;
    // Compared as a number, so "01" also counts as on.
    const double value = QLocale().toDouble(storedText_, &isNumber);
    if (isNumber && value == 1)
        return true;
    if (isNumber && value == 0)
        return false;
    return std::nullopt;
}

void SoundSetting::setSoundOn(bool on)
{
    storedText_ = on ? QStringLiteral("1") : QStringLiteral("0");
    // Under the lock, so that a game another window enters meanwhile is not written over.
    const ScoreFileLock lock(scoreFile_);
    // This runs even when the lock was not obtained within its wait.
    saveProfileValue(scoreFile_, ScoreFile::Section, ScoreFile::SoundEntry, storedText_);
}
