#pragma once
// Opens a file or folder with the program the desktop has chosen for its kind, as its file
// manager does (GIO's default application for the type), and says whether that program started:
// no program for the kind, or one that needs a terminal where there is none, is told, where
// xdg-open would fail without a word.
#include <QString>
#include <optional>

namespace DesktopProgram {
// True when the program started; nothing when the desktop's GIO cannot be asked.
std::optional<bool> open(const QString& path);
}
