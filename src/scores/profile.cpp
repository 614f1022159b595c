#include "profile.h"
#include "profilereader.h"
#include "profilewriter.h"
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
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !makeMissingFolders(parent))
        return false;
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(folder).isDir();
}
}

QString GetINISetting(const QString& Filename, const QString& Key, const QString& Setting, const QString& Default)
{
    QString reply = Default;
    QFile file(Filename);
    if (file.open(QIODevice::ReadOnly))
        reply = readProfileValue(file, Key, Setting).value_or(Default);
    return RemoveNulls(trimBlanks(reply.left(ReplyCapacity)));
}

void SaveINISetting(const QString& Filename, const QString& Key, const QString& Setting, const QString& Value)
{
    QByteArray former;
    QFile current(Filename);
    if (current.exists()) {
        // A file that cannot be read is never replaced: its other entries would be lost.
        if (!current.open(QIODevice::ReadOnly))
            return;
        former = current.readAll();
        if (current.error() != QFileDevice::NoError)
            return;
        current.close();
    } else if (!makeMissingFolders(QFileInfo(Filename).absolutePath())) {
        return;
    }
    writeWholeFile(Filename, withProfileValue(former, Key, Setting, Value), former);
}

QString RemoveNulls(const QString& Text)
{
    QString result = Text;
    return result.remove(QChar(u'\0'));
}
