/*
 * Builds a question set from recorded rounds and saves it as a new file. of() starts from an empty
 * document, widens its header if some round needs the kind columns, and only then makes the rows,
 * since each row takes its width from the header. save() checks the name, creates the folder,
 * looks for a free name and leaves the writing to SetDocumentFile.
 */
#include "repeatset.h"
#include "setdocumentfile.h"
#include <QDir>
#include <algorithm>

namespace {

// A class round beyond the twentieth keeps its place in the round table of twenty.
int roundOf(int round) { return (std::max(round, 1) - 1) % 20 + 1; }

QStringList rowOf(const SetDocument& document, const RoundRecord& round)
{
    // One empty text for each header column, so a column not put below stays blank.
    QStringList row(document.header.size());
    // A column the header lacks is passed over, so callers need not know which columns the
    // document has.
    auto put = [&](SetHeader::Column column, const QString& text) {
        const int field = document.fieldOf(column);
        if (field >= 0)
            row[field] = text;
    };
    // Round 20 stays 20, while 21 becomes (21 - 1) % 20 + 1 = 1; a round below 1 counts as 1.
    put(SetHeader::Round, QString::number(roundOf(round.round)));
    put(SetHeader::Category, round.questionSet.isEmpty() ? QString() : round.category);
    put(SetHeader::Question, round.question);
    const SetHeader::Column answers[] = {SetHeader::Right, SetHeader::Wrong1, SetHeader::Wrong2, SetHeader::Wrong3};
    // answers[0] is the right one and goes first. The kind is left blank here, even when another
    // round brought its column into the header.
    if (round.kind == QuestionKind::Choice) {
        for (std::size_t a = 0; a < 4; ++a)
            put(answers[a], round.answers[a]);
        return row;
    }
    // A Wahr/Falsch keeps its right word, a Schätzfrage its number, unit and tolerance; neither
    // has wrong answers in a set.
    put(SetHeader::Kind, QuestionKinds::name(round.kind));
    if (round.kind == QuestionKind::TrueFalse) {
        put(SetHeader::Right, round.answers[0]);
        return row;
    }
    put(SetHeader::Right, Estimate::numberText(round.estimate.right));
    put(SetHeader::Unit, round.estimate.unit);
    put(SetHeader::Tolerance, Estimate::numberText(round.estimate.tolerance));
    return row;
}

// The kinds' columns, when a round is of another kind than four answers.
void addKindColumns(SetDocument& document, const std::vector<RoundRecord>& rounds)
{
    // False for no rounds at all, so the header then stays as the empty document gave it.
    const bool kinds = std::any_of(rounds.begin(), rounds.end(), [](const RoundRecord& r) { return r.kind != QuestionKind::Choice; });
    if (!kinds)
        return;
    // All three are added together, even if the only other kind is true/false; its unit and
    // tolerance then stay blank.
    for (SetHeader::Column column : {SetHeader::Kind, SetHeader::Unit, SetHeader::Tolerance})
        document.header << SetHeader::name(column);
}

} // namespace

namespace RepeatSet {

SetDocument of(const std::vector<RoundRecord>& rounds)
{
    SetDocument document = SetDocument::empty(SetDocument::Kind::Xlsx);
    // Must come before the rows: made earlier, they would be too narrow and lack kind, unit and
    // tolerance.
    addKindColumns(document, rounds);
    for (const RoundRecord& round : rounds)
        document.rows << rowOf(document, round);
    return document;
}

QString nameFor(const QString& questionSet, const QDateTime& when)
{
    const QString game = questionSet.isEmpty()
                             ? QStringLiteral("Klassenquiz ") + when.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"))
                             : questionSet;
    return game + QStringLiteral(" – zum Wiederholen");
}

Saved save(const SetFolder& folder, const QString& name, const SetDocument& document)
{
    // Checked before mkpath(), so a refused name leaves no new folder behind.
    if (!SetFolder::isSetName(name))
        return {{}, QStringLiteral("„%1“ taugt nicht als Name eines Fragensets.").arg(name)};
    if (!QDir().mkpath(folder.path()))
        return {{}, QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(folder.path())};
    // With "X" and "X (2)" taken, the loop ends at "X (3)"; the number is always put after the
    // original name, not after the last try.
    QString free = name;
    for (int n = 2; folder.contains(free); ++n)
        free = QStringLiteral("%1 (%2)").arg(name).arg(n);
    const QString path = QDir(folder.path()).filePath(free + QStringLiteral(".xlsx"));
    const QString fault = SetDocumentFile::save(document, path);
    // Returns the name really used, which may differ from the one asked for, or the fault alone.
    return fault.isEmpty() ? Saved{free, {}} : Saved{{}, fault};
}

}
