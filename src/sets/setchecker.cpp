#include "setchecker.h"
#include "csvrows.h"
#include "setheader.h"
#include <QHash>

namespace {

using Column = SetHeader::Column;
constexpr Column AnswerColumns[] = {SetHeader::Right, SetHeader::Wrong1, SetHeader::Wrong2, SetHeader::Wrong3};

QString quoted(const QString& text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

// Two texts are the same when they differ only in case and blanks.
QString sameKey(const QString& text) { return text.simplified().toCaseFolded(); }

struct Checking {
    const SetHeader& header;
    const FitTest& fits;
    SetChecker::Result result;
    QHash<QString, int> questionLines; // round and question -> the line it first stood in

    void fault(int line, const QString& what)
    {
        result.faults << QStringLiteral("Zeile ") + QString::number(line) + QStringLiteral(": ") + what;
    }

    int round(const CsvRow& row)
    {
        const QString text = header.text(row.fields, SetHeader::Round);
        bool number = false;
        const int round = text.toInt(&number);
        if (text.isEmpty())
            fault(row.line, quoted(SetHeader::name(SetHeader::Round)) + QStringLiteral(" ist leer."));
        else if (!number)
            fault(row.line, QStringLiteral("Runde ") + quoted(text) + QStringLiteral(" ist keine Zahl."));
        else if (round < 1 || round > 20)
            fault(row.line, QStringLiteral("Runde %1 gibt es nicht (1 bis 20).").arg(round));
        else
            return round;
        return 0;
    }

    void emptyOrTooLong(const CsvRow& row, Column column, SetField field, const QString& tooLong)
    {
        const QString text = header.text(row.fields, column);
        if (text.isEmpty() && column != SetHeader::Category)
            fault(row.line, quoted(SetHeader::name(column)) + QStringLiteral(" ist leer."));
        else if (!text.isEmpty() && fits && !fits(field, text))
            fault(row.line, tooLong);
    }

    void texts(const CsvRow& row)
    {
        if (header.has(SetHeader::Category))
            emptyOrTooLong(row, SetHeader::Category, SetField::Category,
                           QStringLiteral("Die Kategorie ist zu lang für das Kategoriefeld."));
        if (header.has(SetHeader::Question))
            emptyOrTooLong(row, SetHeader::Question, SetField::Question,
                           QStringLiteral("Die Frage ist zu lang für das Fragefeld."));
        for (Column column : AnswerColumns)
            if (header.has(column))
                emptyOrTooLong(row, column, SetField::Answer,
                               quoted(SetHeader::name(column)) + QStringLiteral(" ist zu lang für das Antwortfeld."));
    }

    void sameAnswers(const CsvRow& row)
    {
        QHash<QString, std::pair<QString, int>> seen; // key -> the answer as first written, how often
        for (Column column : AnswerColumns) {
            const QString answer = header.text(row.fields, column);
            if (answer.isEmpty())
                continue;
            auto& [first, count] = seen[sameKey(answer)];
            if (++count == 1)
                first = answer;
            else if (count == 2)
                fault(row.line, QStringLiteral("Zwei Antworten sind gleich: ") + quoted(first) + QStringLiteral("."));
        }
    }

    void sameQuestion(const CsvRow& row, int round)
    {
        const QString text = header.text(row.fields, SetHeader::Question);
        if (round == 0 || text.isEmpty())
            return;
        const QString key = QString::number(round) + u'\n' + sameKey(text);
        const auto first = questionLines.constFind(key);
        if (first == questionLines.constEnd())
            questionLines.insert(key, row.line);
        else
            fault(row.line, QStringLiteral("Die Frage steht in Runde %1 schon in Zeile %2.").arg(round).arg(*first));
    }

    void check(CsvRow row)
    {
        for (QString& field : row.fields)
            field = field.trimmed();
        if (row.fields.size() != header.width) {
            fault(row.line, QStringLiteral("Die Zeile hat %1 Spalten, die Kopfzeile %2.")
                                .arg(row.fields.size()).arg(header.width));
            return;
        }
        const int faultsBefore = int(result.faults.size());
        const int r = header.has(SetHeader::Round) ? round(row) : 0;
        texts(row);
        sameAnswers(row);
        sameQuestion(row, r);
        if (int(result.faults.size()) == faultsBefore)
            result.questions.append({r, header.text(row.fields, SetHeader::Category),
                                     header.text(row.fields, SetHeader::Question),
                                     {header.text(row.fields, SetHeader::Right), header.text(row.fields, SetHeader::Wrong1),
                                      header.text(row.fields, SetHeader::Wrong2), header.text(row.fields, SetHeader::Wrong3)},
                                     row.line});
    }
};

SetChecker::Result refused(const QString& fault) { return {{}, {fault}}; }

} // namespace

namespace SetChecker {

QString tooLarge() { return QStringLiteral("Die Datei ist größer als 5 MB."); }

Result check(const QByteArray& bytes, const FitTest& fits)
{
    if (bytes.size() > MaxBytes)
        return refused(tooLarge());
    const std::optional<QList<CsvRow>> rows = CsvRows::read(bytes);
    if (!rows)
        return refused(QStringLiteral("Die Datei ist keine Tabelle (CSV oder TSV)."));
    return checkRows(*rows, fits);
}

Result checkRows(const QList<CsvRow>& all, const FitTest& fits)
{
    QList<CsvRow> rows;
    for (const CsvRow& row : all)
        if (!CsvRows::isEmpty(row.fields))
            rows.append(row);
    if (rows.isEmpty())
        return refused(QStringLiteral("Die Datei ist keine Tabelle (CSV oder TSV)."));
    if (rows.size() - 1 > MaxQuestions)
        return refused(QStringLiteral("Die Datei hat mehr als 5.000 Fragen."));
    const SetHeader header = SetHeader::read(rows.first().fields);
    Checking checking{header, fits, {}, {}};
    checking.result.faults = header.faults;
    if (rows.size() == 1)
        checking.result.faults << QStringLiteral("Die Datei enthält keine Fragen.");
    for (qsizetype i = 1; i < rows.size(); ++i)
        checking.check(rows.at(i));
    if (!checking.result.faults.isEmpty())
        checking.result.questions.clear();
    return checking.result;
}

} // namespace SetChecker
