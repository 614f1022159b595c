/*
 * Turns a file into a QuestionSet that carries either questions or faults. read() opens the file,
 * checks its type and size and hands the bytes to fromBytes(), which picks the reader by content:
 * a spreadsheet goes through SheetRows and SetChecker::checkRows, anything else as text through
 * SetChecker::check. Both ways get a SetPictures for the folder beside the path and share one
 * SetBudget. The overloads without a budget make a fresh one for the call.
 */
#include "questionset.h"
#include "openedfile.h"
#include "setbudget.h"
#include "setchecker.h"
#include "setpictures.h"
#include "sheetfaults.h"
#include "sheetrows.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileBytes {
    QByteArray bytes;
    QString fault;
};

// Opened first and then looked at: what was opened is what is read, whatever the path names by now.
FileBytes fileBytes(const QString& path)
{
    // O_NOFOLLOW makes a link as the last part of the path fail with ELOOP, which gets its own
    // message below. O_NONBLOCK lets a pipe open without waiting for a writer, so that the type
    // check can refuse it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, errno == ELOOP ? QStringLiteral("Die Datei ist eine Verknüpfung (ein symbolischer Link) und wird darum nicht gelesen.")
                                   : QStringLiteral("Die Datei lässt sich nicht lesen.")};
    struct stat st {};
    FileBytes read;
    // The branches only fill in read and none returns, so the one close() below serves them all. A
    // file that grew past the limit comes back one byte too long and is refused by the size checks
    // that follow in fromBytes() or SetChecker::check.
    if (::fstat(fd, &st) != 0)
        read.fault = QStringLiteral("Die Datei lässt sich nicht lesen.");
    else if (!S_ISREG(st.st_mode))
        read.fault = QStringLiteral("Die Datei ist keine gewöhnliche Datei und wird darum nicht gelesen.");
    else if (st.st_size > SetChecker::MaxBytes)
        read.fault = SetChecker::tooLarge();
    else
        read.bytes = readAtMost(fd, SetChecker::MaxBytes + 1); // one past the limit: the file may have grown
    ::close(fd);
    return read;
}

} // namespace

QList<int> QuestionSet::rounds() const
{
    QList<int> rounds;
    for (const SetQuestion& q : questions)
        if (!rounds.contains(q.round))
            rounds.append(q.round);
    std::sort(rounds.begin(), rounds.end());
    return rounds;
}

QList<SetQuestion> QuestionSet::questionsOf(int round) const
{
    QList<SetQuestion> ofRound;
    for (const SetQuestion& q : questions)
        if (q.round == round)
            ofRound.append(q);
    return ofRound;
}

// Cuts only the last extension: "Bio 1.2.csv" gives "Bio 1.2".
QString QuestionSet::nameOf(const QString& path) { return QFileInfo(path).completeBaseName(); }

namespace {
// A file of no bytes at all is told as what it is, whatever its name promises.
QString emptyFile() { return QStringLiteral("Die Datei ist leer."); }

// Judges the name alone and serves only to word a fault; which reader gets the file is decided by
// its bytes.
bool namedAsSheet(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("ods"), Qt::CaseInsensitive) == 0;
}
}

QuestionSet QuestionSet::fromBytes(const QString& name, const QString& path, const QByteArray& bytes, const FitTest& fits)
{
    // The budget's time runs from here, so it covers this one check.
    SetBudget budget;
    return fromBytes(name, path, bytes, fits, budget);
}

QuestionSet QuestionSet::fromBytes(const QString& name, const QString& path, const QByteArray& bytes, const FitTest& fits,
                                   SetBudget& budget)
{
    if (bytes.isEmpty())
        return {name, path, {}, {emptyFile()}};
    // Counts the file's own bytes until the function returns, on top of what the readers hold for
    // their buffers.
    const SetBudgetHold file(budget, bytes.size());
    if (SheetRows::isSheetFile(bytes)) {
        // The sheet branch needs its own size check, since checkRows() gets rows and has none;
        // text is measured in SetChecker::check.
        if (bytes.size() > SetChecker::MaxBytes)
            return {name, path, {}, {SetChecker::tooLarge()}};
        const SheetRows::Read sheet = SheetRows::read(bytes, budget);
        if (!sheet.fault.isEmpty())
            return {name, path, {}, {sheet.fault}};
        // Also true for a sheet without a single row. A row whose fields are blank but whose
        // moreFields is not 0 counts as content.
        const bool empty = std::all_of(sheet.rows.begin(), sheet.rows.end(),
                                       [](const CsvRow& row) { return CsvRows::isEmpty(row.fields) && row.moreFields == 0; });
        if (empty)
            return {name, path, {}, {SheetFaults::emptyFirstSheet()}};
        SetPictures pictures(SetPictures::folderBeside(path));
        // Placed pictures are registered before the rows are checked, because the checker asks for
        // each row whether its line has one.
        for (const SheetPicture& placed : sheet.pictures)
            pictures.place(placed.line, placed.name, placed.bytes);
        SetChecker::Result checked = SetChecker::checkRows(sheet.rows, fits, budget, pictures);
        return {name, path, std::move(checked.questions), std::move(checked.faults)};
    }
    SetPictures pictures(SetPictures::folderBeside(path));
    SetChecker::Result checked = SetChecker::check(bytes, fits, budget, pictures);
    // A file named .xlsx or .ods that is none is read as the text it may be; when it is no
    // table either, the fault names every kind a set may be.
    if (namedAsSheet(path) && checked.faults == QStringList{SetChecker::noTable()})
        checked.faults = QStringList{SheetFaults::notATable()};
    return {name, path, std::move(checked.questions), std::move(checked.faults)};
}

QuestionSet QuestionSet::read(const QString& path, const FitTest& fits, QByteArray* bytes)
{
    SetBudget budget;
    return read(path, fits, bytes, budget);
}

QuestionSet QuestionSet::read(const QString& path, const FitTest& fits, QByteArray* bytes, SetBudget& budget)
{
    const FileBytes file = fileBytes(path);
    if (!file.fault.isEmpty())
        return {nameOf(path), path, {}, {file.fault}};
    // Filled before the check, so the caller gets the bytes of a set with faults in its content
    // too; when the file itself could not be read, the target keeps its old value.
    if (bytes)
        *bytes = file.bytes;
    return fromBytes(nameOf(path), path, file.bytes, fits, budget);
}
