#pragma once
// The profile (INI) file. Every read and every write is one complete access of the file, and
// nothing of the file is kept between accesses. Files are Windows-1252 on disk; section and
// entry names match regardless of letter case.
#include "profilewriter.h"
#include <QByteArray>
#include <QString>
#include <optional>

// The entry's value without the blanks around it and without NUL characters, at most its first
// 999 characters; Default (treated alike) when the file, the section or the entry is missing.
QString readProfileValue(const QString& Filename, const QString& Key, const QString& Setting, const QString& Default);
// Creates the file (its folders too), the section and the entry as needed and sets the entry to
// Value. The file on disk is always whole (see writeWholeFile); a write that fails leaves the
// former file and is not reported.
void saveProfileValue(const QString& Filename, const QString& Key, const QString& Setting, const QString& Value);
QString removeNulls(const QString& Text);

// Several entries of one section in one read and one write of the file, alike otherwise.
// Returns whether the new values are in the file.
bool saveProfileValues(const QString& filename, const QString& section, const ProfileValues& values);

// A value as readProfileValue gives it, from what the file held for it (nothing: the default).
QString profileReply(const std::optional<QString>& stored, const QString& defaultValue);
// The file's whole text: empty when there is no file; nothing when it is there but cannot be
// read, since a file that cannot be read must never be replaced: its other entries would be lost.
std::optional<QByteArray> readProfileText(const QString& filename);
// Replaces the file's text, which was `former`, making its missing folders first.
bool writeProfileText(const QString& filename, const QByteArray& text, const QByteArray& former);
// Makes the folders the file lies in, as its first write would. Returns whether they are there.
bool makeProfileFolder(const QString& filename);
