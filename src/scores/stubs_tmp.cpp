// Temporary stand-ins until the score file lands.
#include "highscores.h"
#include "profile.h"
#include "scorefile.h"
#include "soundsetting.h"
#include <QCheckBox>
#include <QCoreApplication>

// Gives the default back without opening a file, so what a file holds has no effect on the result.
QString GetINISetting(const QString&, const QString&, const QString&, const QString& Default) { return Default; }
void SaveINISetting(const QString&, const QString&, const QString&, const QString&) {}
// The text comes back unchanged, any NUL characters included.
QString RemoveNulls(const QString& t) { return t; }
namespace ScoreFile {
// Names the file beside the program without asking whether the player may write there.
QString path() { return QCoreApplication::applicationDirPath() + QStringLiteral("/VKKolibrix.vkx"); }
// Empty braces still give five elements, each an empty string, so indexes 0 to 4 stay valid.
const std::array<QString, 5> PointsEntries{};
const std::array<QString, 5> NameEntries{};
}
SoundSetting::SoundSetting(QCheckBox* c, QString f) : check1_(c), scoreFile_(std::move(f)) {}
void SoundSetting::load() {}
void SoundSetting::Check1Clicked() {}
Highscores::Highscores(Elements& ui, QString f) : ui_(ui), scoreFile_(std::move(f)) {}
void Highscores::load() {}
void Highscores::EnterHighscore(const QString&, std::int16_t) {}
void Highscores::ShiftHighscores(std::int16_t) {}
void Highscores::SaveHighscores() {}
