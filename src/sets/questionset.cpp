#include "questionset.h"
#include "setchecker.h"
#include "sheetfaults.h"
#include "sheetrows.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>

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

QString QuestionSet::nameOf(const QString& path) { return QFileInfo(path).completeBaseName(); }

namespace {
// A file of no bytes at all is told as what it is, whatever its name promises.
QString emptyFile() { return QStringLiteral("Die Datei ist leer."); }

bool namedAsSheet(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("ods"), Qt::CaseInsensitive) == 0;
}
}

QuestionSet QuestionSet::fromBytes(const QString& name, const QString& path, const QByteArray& bytes, const FitTest& fits)
{
    if (bytes.isEmpty())
        return {name, path, {}, {emptyFile()}};
    if (SheetRows::isSheetFile(bytes)) {
        if (bytes.size() > SetChecker::MaxBytes)
            return {name, path, {}, {SetChecker::tooLarge()}};
        const SheetRows::Read sheet = SheetRows::read(bytes);
        if (!sheet.fault.isEmpty())
            return {name, path, {}, {sheet.fault}};
        const bool empty = std::all_of(sheet.rows.begin(), sheet.rows.end(),
                                       [](const CsvRow& row) { return CsvRows::isEmpty(row.fields) && row.moreFields == 0; });
        if (empty)
            return {name, path, {}, {SheetFaults::emptyFirstSheet()}};
        SetChecker::Result checked = SetChecker::checkRows(sheet.rows, fits);
        return {name, path, std::move(checked.questions), std::move(checked.faults)};
    }
    SetChecker::Result checked = SetChecker::check(bytes, fits);
    // A file named .xlsx or .ods that is none is read as the text it may be; when it is no
    // table either, the fault names every kind a set may be.
    if (namedAsSheet(path) && checked.faults == QStringList{SetChecker::noTable()})
        checked.faults = QStringList{SheetFaults::notATable()};
    return {name, path, std::move(checked.questions), std::move(checked.faults)};
}

QuestionSet QuestionSet::read(const QString& path, const FitTest& fits, QByteArray* bytes)
{
    QFile file(path);
    // A file too large is refused before it is read.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > SetChecker::MaxBytes)
        return {nameOf(path), path, {}, {SetChecker::tooLarge()}};
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {nameOf(path), path, {}, {QStringLiteral("Die Datei lässt sich nicht lesen.")}};
    // Read one byte past the limit, in case the file grew since it was looked at.
    const QByteArray read = file.read(SetChecker::MaxBytes + 1);
    if (bytes)
        *bytes = read;
    return fromBytes(nameOf(path), path, read, fits);
}
