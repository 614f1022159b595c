/*
 * Checks a table row by row and returns all its questions or, if anything is wrong, only faults.
 * check() reads bytes into rows and checkRows() takes rows already read; both end in checked(),
 * which drops blank rows, reads the first one left as the header and runs Checking::check on the
 * others. Checking gathers faults, questions and the lines of questions seen across the rows.
 * Costly steps charge the budget first and are skipped once it is spent, so results count only if
 * the budget still holds at the end. The shorter overloads supply a budget and a SetPictures of
 * their own.
 */
#include "setchecker.h"
#include "setbudget.h"
#include "fittingpart.h"
#include "setheader.h"
#include "setkinds.h"
#include "setpictures.h"
#include "settext.h"
#include "textfaults.h"
#include <QHash>
#include <optional>

namespace {

using Column = SetHeader::Column;
using Texts = std::array<QString, SetHeader::ColumnCount>;
// The right answer comes first, so a repeated answer is quoted as it stands in the earliest of
// these columns.
constexpr Column AnswerColumns[] = {SetHeader::Right, SetHeader::Wrong1, SetHeader::Wrong2, SetHeader::Wrong3};

// Every field but the question has the short limit.
int maxLength(SetField field)
{
    return field == SetField::Question ? SetChecker::MaxTextLength : SetChecker::MaxShortTextLength;
}

QString quoted(QStringView text) { return QStringLiteral("„") + SetText::excerpt(text) + QStringLiteral("“"); }

// "-12", "007", "99999999999": a whole number as written, whatever its size.
bool isWholeNumber(QStringView text)
{
    // One sign at most is taken off: "-" alone leaves nothing and "--1" leaves a sign, so neither
    // is a number. Only the digits 0 to 9 count, not those of other scripts.
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.sliced(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The first faults one a line, the rest counted in one last line.
class Faults {
public:
    void add(const QString& fault)
    {
        if (told_.size() < SetChecker::MaxFaults)
            told_ << fault;
        else
            ++more_;
    }
    void add(int line, const QString& what) { add(QStringLiteral("Zeile ") + QString::number(line) + QStringLiteral(": ") + what); }
    void add(int line, Column column, const QString& what)
    {
        // One arg() call fills in all three texts at once, so a "%1" inside what is shown as it is
        // and not taken for a placeholder.
        add(QStringLiteral("Zeile %1, Spalte %2: %3.").arg(QString::number(line), SetHeader::name(column), what));
    }
    // Goes on growing after the list is full. Checking::check compares it before and after a row,
    // so a row's faults are noticed even when they are only counted.
    qsizetype count() const { return told_.size() + more_; }
    // Whether a further fault is only counted, not told.
    bool full() const { return told_.size() >= SetChecker::MaxFaults; }
    QStringList all() const
    {
        if (more_ == 0)
            return told_;
        // The closing line comes on top of the limit, so the result can have MaxFaults + 1 lines.
        return told_ + QStringList{QStringLiteral("… und %1 weitere Fehler.").arg(SetText::thousands(more_))};
    }

private:
    QStringList told_;
    qsizetype more_ = 0;
};

// Holds references to the caller's header, fit test, budget and pictures, so it must not outlive
// them. One object serves the whole table, since repeated questions are found across rows.
struct Checking {
    const SetHeader& header;
    const FitTest& fits;
    SetBudget& budget;
    SetPictures& pictures;
    Faults faults;
    QList<SetQuestion> questions;
    QHash<QString, int> questionLines; // round and question -> the line it first stood in

    // Gives the round, or nothing after adding exactly one fault.
    std::optional<int> round(int line, const QString& text)
    {
        if (text.isEmpty()) {
            faults.add(line, quoted(SetHeader::name(SetHeader::Round)) + QStringLiteral(" ist leer."));
            return std::nullopt;
        }
        if (!isWholeNumber(text)) {
            faults.add(line, QStringLiteral("Runde ") + quoted(text) + QStringLiteral(" ist keine Zahl."));
            return std::nullopt;
        }
        // "99999999999" passes as a whole number but does not fit an int, so inRange stays false
        // and it is told as a round that does not exist, like "-12". "007" is round 7.
        bool inRange = false;
        const int round = text.toInt(&inRange);
        if (inRange && round >= 1 && round <= 20)
            return round;
        faults.add(line, QStringLiteral("Runde ") + SetText::excerpt(text) + QStringLiteral(" gibt es nicht (1 bis 20)."));
        return std::nullopt;
    }

    // Adds at most one fault; an empty category is allowed. The length is compared first because
    // it costs nothing, and the fit test runs only if there is one and the budget can pay for it.
    // tooLong is the start of the message, to which FittingPart::told adds its part. That part is
    // left out when the list is full, as the text would not be shown, or when the budget is spent.
    void emptyOrTooLong(int line, const QString& text, Column column, SetField field, const QString& tooLong)
    {
        if (text.isEmpty() && column != SetHeader::Category)
            faults.add(line, quoted(SetHeader::name(column)) + QStringLiteral(" ist leer."));
        else if (text.size() > maxLength(field) || (!text.isEmpty() && fits && budget.spend(16 * text.size()) && !fits(field, text)))
            faults.add(line, tooLong + (faults.full() || !budget.spend(64 * text.size()) ? QString()
                                                                                       : FittingPart::told(field, text, maxLength(field), fits)));
    }

    void texts(int line, const Texts& t, const SetKinds::Row& kinds)
    {
        if (header.has(SetHeader::Category))
            emptyOrTooLong(line, t[SetHeader::Category], SetHeader::Category, SetField::Category,
                           QStringLiteral("Die Kategorie ist zu lang für das Kategoriefeld"));
        if (header.has(SetHeader::Question))
            emptyOrTooLong(line, t[SetHeader::Question], SetHeader::Question, SetField::Question,
                           QStringLiteral("Die Frage ist zu lang für das Fragefeld"));
        // Measures the answer SetKinds put together, not the cell as typed. An empty one is passed
        // over, or it would get a second message here.
        if (kinds.kind == QuestionKind::Estimate && !kinds.answers[0].isEmpty())
            emptyOrTooLong(line, kinds.answers[0], SetHeader::Right, SetField::Answer,
                           QStringLiteral("Die Zahl mit ihrer Einheit ist zu lang für das Antwortfeld"));
        if (kinds.kind != QuestionKind::Choice)
            return; // the kind's own rules told what its answers lack
        for (Column column : AnswerColumns)
            if (header.has(column))
                emptyOrTooLong(line, t[column], column, SetField::Answer,
                               quoted(SetHeader::name(column)) + QStringLiteral(" ist zu lang für das Antwortfeld"));
    }

    // A character that would show wrongly or not at all, anywhere in the field as written.
    void characters(int line, const CsvRow& row)
    {
        // Works on the fields of the row itself, not on the stored texts in t. The cast relies on
        // the columns being numbered from 0 to ColumnCount - 1.
        for (int c = 0; c < SetHeader::ColumnCount; ++c) {
            const QString text = header.text(row.fields, Column(c));
            budget.spend(text.size());
            if (const std::optional<QString> fault = TextFaults::of(text))
                faults.add(line, Column(c), *fault);
        }
    }

    // Answers that read the same are compared only within their limit: a longer one is a fault of
    // its own, and the comparison's work stays bounded by the limit.
    void sameAnswers(int line, const Texts& t)
    {
        // Made anew for each row: answers are compared within one question only.
        QHash<QString, std::pair<QString, int>> seen; // key -> the answer as first written, how often
        for (Column column : AnswerColumns) {
            const QString& answer = t[column];
            // A text too long is told as such: it is never brought into one form nor compared.
            if (answer.isEmpty() || answer.size() > SetChecker::MaxShortTextLength || !budget.spend(8 * answer.size()))
                continue;
            // The first answer with a key is kept for the message and the second brings the fault.
            // A third or fourth adds none, so four equal answers give one fault, while two
            // different pairs give two.
            auto& [first, count] = seen[SetText::sameKey(answer)];
            if (++count == 1)
                first = answer;
            else if (count == 2)
                faults.add(line, QStringLiteral("Zwei Antworten sind gleich: ") + quoted(first) + QStringLiteral("."));
        }
    }

    void sameQuestion(int line, const QString& text, int round)
    {
        if (text.isEmpty() || text.size() > SetChecker::MaxTextLength || !budget.spend(8 * text.size()))
            return;
        // The line break keeps number and text apart: round 1 with "2 x" and round 12 with " x"
        // cannot make the same key. The same question may stand in two different rounds.
        const QString key = QString::number(round) + u'\n' + SetText::sameKey(text);
        // The first line is never overwritten, so a third copy points to it too. A question is
        // remembered even if its row has other faults.
        const auto first = questionLines.constFind(key);
        if (first == questionLines.constEnd())
            questionLines.insert(key, line);
        else
            faults.add(line, QStringLiteral("Die Frage steht in Runde %1 schon in Zeile %2.").arg(round).arg(*first));
    }

    // The row's picture, named in "Bild" or placed in the row, with the words it needs.
    QuestionPicture picture(int line, const Texts& t)
    {
        const QString& named = t[SetHeader::Picture];
        const QString& words = t[SetHeader::PictureText];
        // Without a picture a "Bildtext" is not looked at, and the row is not at fault for it.
        if (named.isEmpty() && !pictures.hasPlaced(line))
            return {};
        const QString name = pictures.nameOf(line, named);
        // The chain tells one fault at most. take() is reached only when the row has a single
        // picture, and its result stays in scope for the last branch, which returns the bytes.
        // After a fault the picture is empty, just as for a row without one; check() tells the two
        // apart by the count of faults.
        if (!named.isEmpty() && pictures.hasPlaced(line))
            faults.add(line, QStringLiteral("Die Zeile hat ein Bild in der Tabelle und nennt in „Bild“ ein zweites: eines genügt."));
        else if (const PictureFile::Checked checked = pictures.take(line, named, budget); !checked.fault.isEmpty())
            faults.add(line, checked.fault);
        else if (words.isEmpty())
            faults.add(line, QStringLiteral("Zum Bild ") + quoted(name)
                                 + QStringLiteral(" fehlt der „Bildtext“: jedes Bild braucht Worte für alle, die es nicht sehen."));
        else if (words.size() > SetChecker::MaxTextLength)
            faults.add(line, QStringLiteral("Der „Bildtext“ ist zu lang (höchstens 600 Zeichen)."));
        else
            return {checked.bytes, words, name, PictureFile::kindOf(checked.bytes), named};
        return {};
    }

    void check(const CsvRow& row)
    {
        // With a different number of cells it is unclear which text belongs to which column, so
        // this is the row's only fault and nothing else in it is checked.
        if (row.width() != header.width) {
            faults.add(row.line, QStringLiteral("Die Zeile hat %1 %2, die Kopfzeile %3.")
                                     .arg(SetText::thousands(row.width()),
                                          row.width() == 1 ? QStringLiteral("Spalte") : QStringLiteral("Spalten"))
                                     .arg(SetText::thousands(header.width)));
            return;
        }
        Texts t;
        for (int c = 0; c < SetHeader::ColumnCount; ++c) {
            // Each field goes through bounded() with the longest limit before stored() sees it.
            // From here on t is what is checked and kept, except in characters().
            t[std::size_t(c)] = SetText::stored(SetText::bounded(header.text(row.fields, Column(c)), SetChecker::MaxTextLength));
            budget.spend(t[std::size_t(c)].size());
        }
        // Taken after the width check and before the first test of the content, so that any fault
        // added from here on keeps the row out of the questions.
        const qsizetype faultsBefore = faults.count();
        characters(row.line, row);
        // Without a round column there is no value and no fault from here; the comparison with
        // earlier questions is then left out.
        const std::optional<int> r = header.has(SetHeader::Round) ? round(row.line, t[SetHeader::Round]) : std::nullopt;
        const SetKinds::Row kinds = SetKinds::read(t);
        for (const SetKinds::Fault& fault : kinds.faults)
            faults.add(row.line, fault.column, fault.what);
        texts(row.line, t, kinds);
        // Other kinds are not compared: their answer columns are judged by SetKinds.
        if (kinds.kind == QuestionKind::Choice)
            sameAnswers(row.line, t);
        if (r)
            sameQuestion(row.line, t[SetHeader::Question], *r);
        QuestionPicture shown = picture(row.line, t);
        // value_or(0) can give 0 only if the header has no round column, since an unusable round
        // has added a fault and the row does not get here.
        if (faults.count() == faultsBefore)
            questions.append({r.value_or(0), t[SetHeader::Category], t[SetHeader::Question],
                              kinds.answers, row.line, std::move(shown), kinds.kind, kinds.estimate});
    }
};

// A fault about the file as a whole, which stands alone in place of any faults found in rows.
SetChecker::Result refused(const QString& fault) { return {{}, {fault}}; }

SetHeader headerOf(const CsvRow& row)
{
    QStringList names;
    for (const QString& name : row.fields)
        names << SetText::stored(name);
    SetHeader header = SetHeader::read(names);
    // Taken from the row itself, as check() compares it with the width() of the other rows; cut to
    // the largest int before the conversion, which could otherwise change the value.
    header.width = int(std::min<qsizetype>(row.width(), std::numeric_limits<int>::max()));
    return header;
}

// The rows checked; unclosedLine, when not 0, is where the reading stopped at a quote.
SetChecker::Result checked(const QList<CsvRow>& all, int unclosedLine, const FitTest& fits, SetBudget& budget,
                           SetPictures& pictures)
{
    QList<CsvRow> rows;
    for (const CsvRow& row : all) {
        budget.spend(row.fields.size());
        if (!CsvRows::isEmpty(row.fields) || row.moreFields > 0)
            rows.append(row);
    }
    const QString unclosed = QStringLiteral("Zeile %1: Ein Anführungszeichen wird nicht geschlossen.").arg(unclosedLine);
    // When a quote swallowed everything, the open quote is the better explanation than "no table".
    if (rows.isEmpty())
        return refused(unclosedLine ? unclosed : SetChecker::noTable());
    // The header is not a question, hence the minus one.
    if (rows.size() - 1 > SetChecker::MaxQuestions)
        return refused(QStringLiteral("Die Datei hat mehr als 5.000 Fragen."));
    const SetHeader header = headerOf(rows.first());
    // The header's own faults go in first, so they head the list and the row faults follow in the
    // file's order.
    Checking checking{header, fits, budget, pictures, {}, {}, {}};
    for (const QString& fault : header.faults)
        checking.faults.add(fault);
    // After an unclosed quote, questions may have stood in the part not read, so only the quote is
    // told then.
    if (rows.size() == 1 && !unclosedLine)
        checking.faults.add(QStringLiteral("Die Datei enthält keine Fragen."));
    for (qsizetype i = 1; i < rows.size() && !budget.exceeded(); ++i)
        checking.check(rows.at(i));
    // Comes before any fault is returned: once the budget is spent, fit tests and comparisons are
    // skipped, and a row could pass unchecked. A check stopped from outside ends here too, with
    // the same fault.
    if (budget.exceeded())
        return refused(SetBudget::fault());
    // Told after the rows, so with a full list it is only counted.
    if (unclosedLine)
        checking.faults.add(unclosed);
    // One fault anywhere drops every question, also those from rows without any.
    if (checking.faults.count() > 0)
        return {{}, checking.faults.all()};
    return {std::move(checking.questions), {}};
}

// Rows with bytes that are not of the file's encoding: nothing else is told, the file is to be
// saved again.
SetChecker::Result strayBytes(const CsvTable& table)
{
    // Uses the same limit as the row faults, so a file in the wrong encoding gives a short list
    // and a count.
    Faults faults;
    for (int line : table.strayLines)
        faults.add(line, QStringLiteral("Zeichen, die nicht %1 sind. Bitte die Datei als UTF-8 speichern.").arg(table.written));
    return {{}, faults.all()};
}

} // namespace

namespace SetChecker {

QString tooLarge() { return QStringLiteral("Die Datei ist größer als 5 MB."); }
QString noTable() { return QStringLiteral("Die Datei ist keine Tabelle (CSV oder TSV)."); }

Result check(const QByteArray& bytes, const FitTest& fits)
{
    SetBudget budget;
    return check(bytes, fits, budget);
}

Result check(const QByteArray& bytes, const FitTest& fits, SetBudget& budget)
{
    SetPictures none;
    return check(bytes, fits, budget, none);
}

Result check(const QByteArray& bytes, const FitTest& fits, SetBudget& budget, SetPictures& pictures)
{
    if (bytes.size() > MaxBytes)
        return refused(tooLarge());
    // One row past the questions' limit tells that the file has too many.
    const std::optional<CsvTable> table = CsvRows::readTable(bytes, MaxQuestions + 2, budget);
    // Asked before the table is looked at: a reading cut short may have brought no table or only
    // part of one, and would be told as the wrong fault.
    if (budget.exceeded())
        return refused(SetBudget::fault());
    if (!table)
        return refused(noTable());
    // Comes before the rows are checked, or each wrongly read letter could bring further faults
    // with the same cause.
    if (!table->strayLines.isEmpty())
        return strayBytes(*table);
    return checked(table->rows, table->unclosedLine, fits, budget, pictures);
}

Result checkRows(const QList<CsvRow>& rows, const FitTest& fits)
{
    SetBudget budget;
    return checkRows(rows, fits, budget);
}

Result checkRows(const QList<CsvRow>& rows, const FitTest& fits, SetBudget& budget)
{
    SetPictures none;
    return checkRows(rows, fits, budget, none);
}

Result checkRows(const QList<CsvRow>& rows, const FitTest& fits, SetBudget& budget, SetPictures& pictures)
{
    // 0 stands for no unclosed quote, which only reading text can meet. The size of the file is
    // not checked on this way; that is up to the caller.
    return checked(rows, 0, fits, budget, pictures);
}

} // namespace SetChecker
