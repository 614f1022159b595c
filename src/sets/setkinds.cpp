/*
 * Settles the kind of a row from its Art cell first, because that decides what the other cells
 * mean. Cells that the kind has no use for become faults, then the answers are filled in the way
 * of the kind. Faults are gathered rather than ending the reading, so one pass reports several;
 * only an unknown kind stops at once. A row with faults may therefore carry answers that mean
 * nothing, and a caller has to look at the faults first.
 */
#include "setkinds.h"
#include "settext.h"

namespace {

using KindTexts = std::array<QString, SetHeader::ColumnCount>;

QString quotedText(QStringView text) { return QStringLiteral("„") + SetText::excerpt(text) + QStringLiteral("“"); }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The kind a cell names, in any case; none when it names none.
std::optional<QuestionKind> kindNamed(const QString& text)
{
    // Art is an optional column, so an empty cell has to mean four answers to choose from.
    if (text.isEmpty() || sameName(text, QuestionKinds::name(QuestionKind::Choice)))
        return QuestionKind::Choice;
    for (QuestionKind kind : {QuestionKind::TrueFalse, QuestionKind::Estimate})
        if (sameName(text, QuestionKinds::name(kind)))
            return kind;
    return std::nullopt;
}

// A Wahr/Falsch or a Schätzfrage shows no wrong answers: a cell written there would be lost.
void noWrongAnswers(const KindTexts& t, SetKinds::Row& row)
{
    for (SetHeader::Column column : {SetHeader::Wrong1, SetHeader::Wrong2, SetHeader::Wrong3})
        if (!t[column].isEmpty())
            row.faults.append({column, QStringLiteral("Eine %1-Frage hat keine falschen Antworten; die Zelle bleibt leer")
                                           .arg(QuestionKinds::name(row.kind))});
}

void onlyForEstimates(const KindTexts& t, SetKinds::Row& row)
{
    for (SetHeader::Column column : {SetHeader::Unit, SetHeader::Tolerance})
        if (!t[column].isEmpty())
            row.faults.append({column, QStringLiteral("Nur eine Schätzfrage hat eine %1; die Zelle bleibt leer")
                                           .arg(SetHeader::name(column))});
}

void trueOrFalse(const KindTexts& t, SetKinds::Row& row)
{
    // Compared in any case: "wahr" is taken as Wahr.
    const QString& right = t[SetHeader::Right];
    const bool isTrue = sameName(right, QuestionKinds::trueText());
    if (right.isEmpty())
        row.faults.append({SetHeader::Right, QStringLiteral("Bei Wahr/Falsch steht hier „Wahr“ oder „Falsch“")});
    else if (!isTrue && !sameName(right, QuestionKinds::falseText()))
        row.faults.append({SetHeader::Right, quotedText(right) + QStringLiteral(" ist weder „Wahr“ noch „Falsch“")});
    // Takes the fixed spelling, not the cell's, so "FALSCH" gives "Falsch" first and "Wahr"
    // second. A faulty cell ends up the same way, since isTrue is then false.
    row.answers = {isTrue ? QuestionKinds::trueText() : QuestionKinds::falseText(),
                   isTrue ? QuestionKinds::falseText() : QuestionKinds::trueText(), QString(), QString()};
}

void estimate(const KindTexts& t, SetKinds::Row& row)
{
    row.estimate.unit = t[SetHeader::Unit];
    const QString& right = t[SetHeader::Right];
    const std::variant<double, QString> number = EstimateNumber::read(right);
    // Empty is asked before the number is looked at, so that an empty cell gets a fault of its own
    // instead of being quoted as no number.
    if (right.isEmpty())
        row.faults.append({SetHeader::Right, QStringLiteral("Eine Schätzfrage braucht hier die richtige Zahl")});
    else if (const double* n = std::get_if<double>(&number))
        row.estimate.right = *n;
    else
        row.faults.append({SetHeader::Right, quotedText(right) + QStringLiteral(" ist keine Zahl (z. B. 157 oder 3,5)")});
    const QString& tolerance = t[SetHeader::Tolerance];
    // An empty cell is no fault and leaves the tolerance that Estimate starts with.
    if (!tolerance.isEmpty()) {
        const std::variant<double, QString> share = EstimateNumber::read(tolerance, QStringLiteral("%"));
        const double* n = std::get_if<double>(&share);
        // Both ends count: 0 and 100 are taken, 101 is a fault.
        if (n && *n >= 0 && *n <= 100)
            row.estimate.tolerance = *n;
        else
            row.faults.append({SetHeader::Tolerance, quotedText(tolerance) + QStringLiteral(" ist keine Toleranz von 0 bis 100 %")});
    }
    // Comes last, when the unit and the number are in place. After a fault in Richtig it shows the
    // number Estimate starts with.
    row.answers = {row.estimate.shown(row.estimate.right), QString(), QString(), QString()};
}

} // namespace

namespace SetKinds {

SetKinds::Row read(const KindTexts& t)
{
    SetKinds::Row row;
    const std::optional<QuestionKind> kind = kindNamed(t[SetHeader::Kind]);
    if (!kind) {
        row.faults.append({SetHeader::Kind, quotedText(t[SetHeader::Kind])
                                                + QStringLiteral(" ist keine Art (leer, „Auswahl“, „Wahr/Falsch“ oder „Schätzen“)")});
        return row;
    }
    row.kind = *kind;
    if (row.kind != QuestionKind::Estimate)
        onlyForEstimates(t, row);
    if (row.kind == QuestionKind::Choice) {
        // The cells are taken as they are: an empty answer raises no fault here.
        row.answers = {t[SetHeader::Right], t[SetHeader::Wrong1], t[SetHeader::Wrong2], t[SetHeader::Wrong3]};
        return row;
    }
    noWrongAnswers(t, row);
    if (row.kind == QuestionKind::TrueFalse)
        trueOrFalse(t, row);
    else
        estimate(t, row);
    return row;
}

}
