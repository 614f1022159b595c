/*
 * Reads and saves single entries of an INI file, leaving the parsing to the reader and the text
 * changes to the writer. A read takes the first match, or the default, through profileReply. A
 * save reads the whole text, builds the new text from it, makes missing folders and hands both
 * texts to writeWholeFile. Nothing here locks the file between that read and that write, so a
 * caller that shares the file must hold a lock around the save, as SoundSetting does.
 */
#include "profile.h"
#include "profilereader.h"
#include "wholefile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The reply buffer holds 1000 characters, the last of them the closing NUL.
constexpr qsizetype ReplyCapacity = 999;

QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

// The player's data folder comes into being with the first write that needs it. Folders that
// are made here are the player's alone, as folders of personal data should be.
bool makeMissingFolders(const QString& folder)
{
    // Climbs until a folder exists, then makes the missing ones on the way back: for /a/b/c with
    // only /a there, b is made before c.
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    // The root is its own parent, which ends the climb.
    if (parent == folder || !makeMissingFolders(parent))
        return false;
    // mkdir also fails when another process has just made the folder; the second look counts that
    // as success.
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(folder).isDir();
}
}

QString profileReply(const std::optional<QString>& stored, const QString& defaultValue)
{
    // The cut comes before the trim, so blanks in front count towards the 999 and blanks left at
    // the cut end go too.
    return removeNulls(trimBlanks(stored.value_or(defaultValue).left(ReplyCapacity)));
}

QString readProfileValue(const QString& Filename, const QString& Key, const QString& Setting, const QString& Default)
{
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        return profileReply(std::nullopt, Default);
    return profileReply(readProfileValue(file, Key, Setting), Default);
}

std::optional<QByteArray> readProfileText(const QString& filename)
{
    QFile file(filename);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    // readAll gives back what it got before an error, and a save based on such a cut text would
    // lose the other entries.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

bool makeProfileFolder(const QString& filename)
{
    return makeMissingFolders(QFileInfo(filename).absolutePath());
}

bool writeProfileText(const QString& filename, const QByteArray& text, const QByteArray& former)
{
    return makeProfileFolder(filename) && writeWholeFile(filename, text, former);
}

bool saveProfileValues(const QString& filename, const QString& section, const ProfileValues& values)
{
    // The former text serves twice: as the base of the new text and as what is put back when a
    // write in place fails.
    const std::optional<QByteArray> former = readProfileText(filename);
    return former && writeProfileText(filename, withProfileValues(*former, section, values), *former);
}

void saveProfileValue(const QString& Filename, const QString& Key, const QString& Setting, const QString& Value)
{
    saveProfileValues(Filename, Key, {{Setting, Value}});
}

QString removeNulls(const QString& Text)
{
    QString result = Text;
    return result.remove(QChar(u'\0'));
}
