#pragma once
// Where the score file lies. Beside the program, as always, when the player may write there: a
// copy of the game in a folder of its own, or a folder that already holds a score file the player
// may write. An installed game's folder belongs to the system, so there the file goes to the
// player's own data folder instead. The choice is made once, when the program starts.
#include <QString>

namespace ScoreFilePlace {
inline const QString FileName = QStringLiteral("VKKolibrix.vkx");

// The game's folder among the player's data: $XDG_DATA_HOME/kolibrix, or
// $HOME/.local/share/kolibrix when XDG_DATA_HOME is unset, empty or not an absolute path.
QString playerFolder(const QString& xdgDataHome, const QString& home);
// The same for the player running this program, from the environment.
QString playerFolder();
// The score file's path for a program that lies in programFolder.
QString choose(const QString& programFolder, const QString& playerFolder);
}
