#pragma once
// The profile (INI) file: every read and every write is one complete access of one entry.
// Files are Windows-1252 on disk; section and entry names match regardless of letter case.
#include <QString>

QString GetINISetting(const QString& Filename, const QString& Key, const QString& Setting, const QString& Default);
void SaveINISetting(const QString& Filename, const QString& Key, const QString& Setting, const QString& Value);
QString RemoveNulls(const QString& Text);
