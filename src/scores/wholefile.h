#pragma once
// Puts new text into a file so that the file on disk is always whole: the former text or the new.
#include <QByteArray>
#include <QString>

// Where the folder can be written, the new text goes into a file beside the old one that then
// takes its place in one step, with the old file's owner, group and permissions. Where it cannot
// (a score file the player may write, in a folder the player may not), or where that owner or
// group cannot be kept, the file is written in place: only when the disk has room for the whole
// text, and a write that fails all the same puts the former text back. Returns whether the new
// text is in the file; nobody needs to look.
bool writeWholeFile(const QString& path, const QByteArray& text, const QByteArray& former);
