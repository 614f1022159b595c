#pragma once
// The profile (INI) file: every read and every write is one complete access of one entry, and
// nothing of the file is kept between accesses. Files are Windows-1252 on disk; section and
// entry names match regardless of letter case.
#include <QString>

// The entry's value without the blanks around it and without NUL characters, at most its first
// 999 characters; Default (treated alike) when the file, the section or the entry is missing.
QString GetINISetting(const QString& Filename, const QString& Key, const QString& Setting, const QString& Default);
// Creates the file (its folders too), the section and the entry as needed and sets the entry to
// Value. The file on disk is always whole (see writeWholeFile); a write that fails leaves the
// former file and is not reported.
void SaveINISetting(const QString& Filename, const QString& Key, const QString& Setting, const QString& Value);
QString RemoveNulls(const QString& Text);
