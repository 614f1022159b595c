/*
 * Lists, checks, imports and removes the sets of one folder, where a set's name is its file's name
 * without the last suffix. Results are cached by path with the file's size and time, and an entry
 * counts only while both still match. sets() and set() check on the spot what the cache lacks,
 * while asChecked() only names those files to its caller, who gives the result back through
 * keep(). Names are compared as shown, with control characters replaced. An import is written only
 * after its check, and its result then goes into the cache too.
 */
#include "setfolder.h"
#include "setencoding.h"
#include "sheetrows.h"
#include <dirent.h>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {
// hasSetSuffix repeats these endings for the names Qt does not list; a new kind belongs in both.
const QStringList SetFiles = {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.xlsx"),
                              QStringLiteral("*.ods")};

// A set keeps its kind of file: a spreadsheet's own by what it holds, a CSV or TSV by its name.
QString suffixFor(const QString& file, const QByteArray& bytes)
{
    const QString sheet = SheetRows::suffixOf(bytes);
    if (!sheet.isEmpty())
        return sheet;
    const bool tsv = QFileInfo(file).suffix().compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0;
    return tsv ? QStringLiteral("tsv") : QStringLiteral("csv");
}

// A joiner is no control character here: it builds emoji of several ones.
bool isControl(QChar c)
{
    // This sees single UTF-16 units: the halves of a surrogate pair have a category of their own,
    // so an emoji beyond U+FFFF does not count as a control character.
    return c.category() == QChar::Other_Control || (c.category() == QChar::Other_Format && c != QChar(0x200D));
}

QFileInfoList setFilesIn(const QString& folder)
{
    return QDir(folder).entryInfoList(SetFiles, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

bool hasSetSuffix(QByteArrayView name)
{
    // The name must be longer than the suffix, so a file called just ".csv" does not count.
    for (const char* suffix : {".csv", ".tsv", ".xlsx", ".ods"})
        if (name.size() > qsizetype(qstrlen(suffix)) && QByteArrayView(suffix).compare(name.last(qstrlen(suffix)), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The sets whose file names are not UTF-8, as the folder holds them: Qt's own listing leaves
// them out, as their names cannot be written back to open them.
QList<QuestionSet> undecodableSetsIn(const QString& folder)
{
    QList<QuestionSet> sets;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return sets;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        // Names in whole UTF-8 are left to setFilesIn, so no set is listed twice.
        if (!hasSetSuffix(name) || SetEncoding::isUtf8(name) || name.startsWith('.'))
            continue;
        // The name is a view into readdir's entry, which the next call may overwrite; the text
        // made here is a copy.
        const QString shown = QFileInfo(QString::fromUtf8(name)).completeBaseName();
        sets.append({SetFolder::shownName(shown), QString(), {}, {SetFolder::undecodableNameFault()}});
    }
    ::closedir(dir);
    std::sort(sets.begin(), sets.end(), [](const QuestionSet& a, const QuestionSet& b) { return a.name < b.name; });
    return sets;
}
}

QString SetFolder::besideScoreFile(const QString& scoreFile)
{
    return QFileInfo(scoreFile).absoluteDir().filePath(QStringLiteral("fragen"));
}

// The name becomes a file and a picture folder under path_, so a separator or a leading dot, as in
// "..", must not pass. The listings hand in the shown name, so that a control character does not
// hide a file: it is listed with its fault instead.
bool SetFolder::isSetName(const QString& name)
{
    // "~$Quiz.xlsx" is Excel's lock file beside a set open in it.
    return !name.trimmed().isEmpty() && !name.startsWith(u'.') && !name.startsWith(QLatin1String("~$"))
        && !name.contains(u'/') && !name.contains(u'\\')
        && !hasControlCharacter(name);
}

bool SetFolder::hasControlCharacter(const QString& name) { return std::any_of(name.begin(), name.end(), isControl); }

// The replacement character is no control character itself, so a shown name passes the last test
// of isSetName.
QString SetFolder::shownName(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown)
        if (isControl(c))
            c = QChar::ReplacementCharacter;
    return shown;
}

QString SetFolder::undecodableNameFault()
{
    return QStringLiteral("Der Dateiname enthält Zeichen, die nicht UTF-8 sind: benenne die Datei um, dann lässt sie sich lesen.");
}

QString SetFolder::controlCharacterFault()
{
    return QStringLiteral("Der Dateiname enthält ein Steuerzeichen (etwa einen Zeilenumbruch oder Tabulator).");
}

QList<QuestionSet> SetFolder::sets(const FitTest& fits) const
{
    QList<QuestionSet> sets;
    for (const QFileInfo& file : setFilesIn(path_))
        if (isSetName(shownName(file.completeBaseName())))
            sets.append(checked(file, fits));
    return sets + undecodableSetsIn(path_);
}

QList<QuestionSet> SetFolder::asChecked(QList<QFileInfo>* unchecked) const
{
    QList<QuestionSet> sets;
    for (const QFileInfo& file : setFilesIn(path_)) {
        const QString name = file.completeBaseName();
        if (!isSetName(shownName(name)))
            continue;
        if (hasControlCharacter(name)) { // listed with its one fault, never read
            sets.append({shownName(name), file.filePath(), {}, {controlCharacterFault()}});
            continue;
        }
        const auto it = checked_.constFind(file.filePath());
        // A file saved since its check fails this and is listed as being checked until keep()
        // brings the new result.
        if (it != checked_.constEnd() && it->size == file.size() && it->modified == file.lastModified()) {
            sets.append(it->set);
            continue;
        }
        QuestionSet beingChecked{QuestionSet::nameOf(file.filePath()), file.filePath(), {}, {}};
        beingChecked.checking = true;
        sets.append(beingChecked);
        if (unchecked)
            unchecked->append(file);
    }
    return sets + undecodableSetsIn(path_);
}

void SetFolder::keep(const QFileInfo& file, const QuestionSet& set) const
{
    // The stamps are those of the info passed in, so a caller that took it before a long check
    // does not mark a later save as checked.
    checked_.insert(file.filePath(), {file.size(), file.lastModified(), set});
}

QuestionSet SetFolder::checked(const QFileInfo& file, const FitTest& fits) const
{
    // Such a name would break the list it stands in: it is shown plainly, with its fault alone.
    if (hasControlCharacter(file.completeBaseName()))
        return {shownName(file.completeBaseName()), file.filePath(), {}, {controlCharacterFault()}};
    auto it = checked_.find(file.filePath());
    if (it != checked_.end() && it->size == file.size() && it->modified == file.lastModified())
        return it->set;
    // The stamps are taken before the content is read: a file saved during the check no longer
    // matches at the next look and is checked again.
    Checked now{file.size(), file.lastModified(), QuestionSet::read(file.filePath(), fits)};
    checked_.insert(file.filePath(), now);
    return now.set;
}

std::optional<QuestionSet> SetFolder::set(const QString& name, const FitTest& fits) const
{
    const QStringList files = filesOf(name);
    if (files.isEmpty())
        return std::nullopt;
    // Several files may share a name; the first in the listing's order counts, so "Quiz.csv" goes
    // before "Quiz.xlsx".
    return checked(QFileInfo(files.first()), fits);
}

bool SetFolder::contains(const QString& name) const { return !filesOf(name).isEmpty(); }

QStringList SetFolder::filesOf(const QString& name) const
{
    QStringList files;
    if (!isSetName(name))
        return files;
    // Comparing shown names lets a name taken from the list find its file even when the real one
    // holds a control character.
    for (const QFileInfo& file : setFilesIn(path_))
        if (shownName(file.completeBaseName()) == name)
            files.append(file.filePath());
    return files;
}

SetFolder::Imported SetFolder::importFile(const QString& file, const FitTest& fits, bool replace) const
{
    // The bytes copied are those checked: the file is read once.
    QByteArray bytes;
    // importChecked takes the bytes by reference, so they are filled when its body runs, whichever
    // argument is evaluated first.
    return importChecked(QuestionSet::read(file, fits, &bytes), bytes, replace);
}

SetFolder::Imported SetFolder::importChecked(QuestionSet set, const QByteArray& bytes, bool replace) const
{
    const QString file = set.path;
    const QString name = QuestionSet::nameOf(file);
    if (hasControlCharacter(name))
        return {Outcome::Faulty, {shownName(name), file, {}, {controlCharacterFault()}}};
    // A bad name is told beside the faults of the content, not instead of them.
    if (!isSetName(name))
        set.faults << QStringLiteral("Der Dateiname taugt nicht als Name eines Fragensets.");
    if (!set.playable())
        return {Outcome::Faulty, set};
    // Nothing is written up to here, so the same set and bytes can be handed in again with
    // replace.
    if (contains(name) && !replace)
        return {Outcome::NameTaken, set};
    const QString target = QDir(path_).filePath(name + u'.' + suffixFor(file, bytes));
    QSaveFile copy(target);
    // The folder must exist before open, as QSaveFile puts its temporary file there.
    if (!QDir().mkpath(path_) || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
        return {Outcome::NotWritten, set};
    if (!copyPictures(set, name))
        return {Outcome::NotWritten, set};
    // Replacing "Quiz.csv" by an .xlsx leaves two files of one name, and set() would go on taking
    // the CSV. The old ones go only once the new copy is written.
    for (const QString& other : filesOf(name))
        if (other != target)
            QFile::remove(other);
    // Comes before keep(), so that the cached set points at the copy and not at the file imported.
    set.path = target;
    keep(QFileInfo(target), set); // checked already: the next look needs no check
    return {Outcome::Copied, set};
}

// The pictures the set names go with it, into the folder beside its copy, as they were checked:
// only those, whatever else lies beside the file imported.
bool SetFolder::copyPictures(const QuestionSet& set, const QString& name) const
{
    const QDir pictures(QDir(path_).filePath(name));
    for (const SetQuestion& q : set.questions) {
        if (q.picture.file.isEmpty())
            continue;
        const QString target = pictures.filePath(q.picture.file);
        QSaveFile copy(target);
        // The picture's name may hold a subfolder, so the folder made is the target's own, not
        // just the set's.
        if (!QDir().mkpath(QFileInfo(target).path()) || !copy.open(QIODevice::WriteOnly)
            || copy.write(q.picture.bytes) != q.picture.bytes.size() || !copy.commit())
            return false;
    }
    return true;
}

bool SetFolder::remove(const QString& name) const
{
    const QStringList files = filesOf(name);
    // Starts as false when no file has the name. In the loop QFile::remove stands before the && so
    // that each file is tried even after one has failed; a single failure makes the result false.
    bool removed = !files.isEmpty();
    for (const QString& file : files)
        removed = QFile::remove(file) && removed;
    return removed;
}
