#pragma once
// Whether the desktop has a program that opens a file of this kind, as its file manager and
// xdg-open would choose it (GIO's default application for the file's type). Without one, opening
// the file would start nothing and say nothing.
#include <QString>

namespace DesktopProgram {
bool existsFor(const QString& filePath);
}
