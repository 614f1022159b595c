#pragma once
// The score file: where it lies, its one section and its eleven entries.
#include <QString>
#include <array>

namespace ScoreFile {
QString path(); // "VKKolibrix.vkx" where this program keeps it (see scorefileplace.h); asked once at start
inline const QString Section = QStringLiteral("97453564785445489451632125489");
inline const QString SoundEntry = QStringLiteral("1gbjvdnbkjnbjgfdknujfgfd");
extern const std::array<QString, 5> PointsEntries; // places 1 to 5
extern const std::array<QString, 5> NameEntries;   // places 1 to 5
inline const QString SoundDefault = QStringLiteral("1");
inline const QString PointsDefault = QStringLiteral("0");
inline const QString NameDefault = QStringLiteral("No Name");
}
