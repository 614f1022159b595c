#pragma once
// Where the game finds the files it brings (the cue files, the help page): beside the program
// first, so a copy in a folder of its own plays its own files, then in the data folder of an
// installed game (share/kolibrix, found from the program's place).
#include <QStringList>

QStringList gameFileFolders(const QString& programFolder);
// Where the game finds its modules (the sound module): beside the program first, then the
// library folder of an installed game (lib/kolibrix, found from the program's place).
QStringList gameModuleFolders(const QString& programFolder);
// The first of the folders that holds a file of that name, as a path; empty when none does.
QString findGameFile(const QStringList& folders, const QString& fileName);
