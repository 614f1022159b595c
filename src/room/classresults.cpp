/*
 * Turns the rounds and players of a class game into CSV bytes and writes them to a file. csv()
 * builds the heading and one line for each ranked player, and every cell passes through line() and
 * cell(), so quoting and the formula guard sit in one place. save() knows nothing of the content
 * and looks for a reason only after writing has failed.
 */
#include "classresults.h"
#include "classrules.h"
#include <QDir>
#include <cstdlib>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace ClassResults {

QByteArray cell(const QString& text)
{
    QString value = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only the first character decides: "=1+1" becomes "'=1+1", while "1+1" stays as it is. An
    // empty text has no front() to look at.
    if (!value.isEmpty() && formulaStarts.contains(value.front()))
        value.prepend(QLatin1Char('\''));
    // A quote inside a quoted cell is written twice, or it would end the cell early.
    value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + value.toUtf8() + '"';
}

namespace {

QByteArray line(const QList<QString>& cells)
{
    QByteArray out;
    for (qsizetype i = 0; i < cells.size(); ++i)
        out += (i ? ";" : "") + cell(cells[i]);
    return out + "\r\n";
}

// The answer chosen as the board showed it; a Schätzfrage's guess as its number, German ("215,5").
QString answerCell(const ClassQuestion& round, const PlayerRound& played)
{
    // The guess goes first because a guessed round has no text to look up by the chosen index.
    if (played.guess)
        return Estimate::numberText(*played.guess);
    return played.chosen ? round.question.answers[std::size_t(*played.chosen)] : QString();
}

// A round's five cells of one player: the question, the answer, right or wrong, points, seconds.
// A round before the player joined has the question only.
QList<QString> roundCells(const ClassQuestion& asked, const PlayerRound& r)
{
    if (!r.played)
        return {asked.question.text, QString(), QString(), QString(), QString()};
    // This test comes before answerCell(), so a guess is written only when `chosen` is set as
    // well. The seconds stay empty, as there is no answer they could belong to.
    if (!r.chosen)
        return {asked.question.text, QString(), QStringLiteral("keine Antwort"), number(0), QString()};
    return {asked.question.text, answerCell(asked, r),
            r.right() ? QStringLiteral("richtig") : QStringLiteral("falsch"), number(r.pointsWon), number(r.tenths)};
}

} // namespace

QString number(int tenths)
{
    // The sign is kept apart because whole-number division loses it: -5 gives 0 and 5, and must
    // read "-0,5".
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1,%2").arg(std::abs(tenths) / 10).arg(std::abs(tenths) % 10);
}

QString fileName(const QString& questionSet, const QDate& day)
{
    QString set = questionSet.isEmpty() ? QStringLiteral("Kolibrix") : questionSet;
    // A slash would make part of the name a folder: "5/6" becomes "5-6".
    set.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Both texts go in with one arg() call, so a set whose name contains "%2" is not filled with
    // the date.
    return QStringLiteral("Klassenquiz %1 %2.csv").arg(set, day.toString(Qt::ISODate));
}

QByteArray csv(const std::vector<ClassQuestion>& rounds, const std::vector<RoomPlayer>& players)
{
    QList<QString> head = {QStringLiteral("Name"), QStringLiteral("Punkte"), QStringLiteral("Richtige")};
    for (std::size_t r = 1; r <= rounds.size(); ++r)
        for (const char* what : {"Frage", "Antwort", "Ergebnis", "Punkte", "Sekunden"})
            head << QStringLiteral("Runde %1 %2").arg(r).arg(QLatin1String(what));
    QByteArray out = "\xEF\xBB\xBF" + line(head);
    for (const RankEntry& e : ClassRules::ranking(players, 0)) {
        // The result is used unchecked, which relies on the ranking naming only ids from
        // `players`.
        const RoomPlayer& p = *std::find_if(players.begin(), players.end(), [&](const RoomPlayer& q) { return q.id == e.id; });
        QList<QString> cells = {p.name, number(p.points), QString::number(p.rightAnswers())};
        // Stops at the shorter of the two lists, so neither is read past its end.
        for (std::size_t r = 0; r < rounds.size() && r < p.rounds.size(); ++r)
            cells << roundCells(rounds[r], p.rounds[r]);
        out += line(cells);
    }
    return out;
}

namespace {

// Why the file could not be written, in the teacher's words: what stands in the way where it
// was to go, or else that writing itself failed.
QString whyNotWritten(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    const auto quoted = [](const QFileInfo& f) { return QDir::toNativeSeparators(f.absoluteFilePath()); };
    if (target.isDir())
        return QStringLiteral("„%1“ ist ein Ordner.").arg(quoted(target));
    // Walks up from the folder to find a file standing where a folder is needed, as "b.txt" in
    // "/a/b.txt/c". This has to come before the check below, which would only say that the folder
    // is missing.
    for (QFileInfo up = folder; !up.isRoot(); up = QFileInfo(up.absolutePath())) {
        if (up.exists() && !up.isDir())
            return QStringLiteral("„%1“ ist kein Ordner.").arg(quoted(up));
    }
    if (!folder.exists())
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(quoted(folder));
    if (!folder.isWritable())
        return QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden.").arg(quoted(folder));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("Die Datei „%1“ darf nicht überschrieben werden.").arg(quoted(target));
    return QStringLiteral("Die Datei ließ sich nicht ganz schreiben (ist der Datenträger voll?).");
}

} // namespace

bool save(const QString& path, const QByteArray& csv, QString* error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure at any
    // of the three steps leaves an earlier file of that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        if (error)
            *error = whyNotWritten(path);
        return false;
    }
    return true;
}

} // namespace ClassResults
