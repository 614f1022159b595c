#include "repeatset.h"
#include "setdocumentfile.h"
#include <QDir>

namespace {

// A class round beyond the twentieth keeps its place in the round table of twenty.
int roundOf(int round) { return (std::max(round, 1) - 1) % 20 + 1; }

QStringList rowOf(const SetDocument& document, const RoundRecord& round)
{
    QStringList row(document.header.size());
    auto put = [&](SetHeader::Column column, const QString& text) {
        const int field = document.fieldOf(column);
        if (field >= 0)
            row[field] = text;
    };
    put(SetHeader::Round, QString::number(roundOf(round.round)));
    put(SetHeader::Category, round.questionSet.isEmpty() ? QString() : round.category);
    put(SetHeader::Question, round.question);
    const SetHeader::Column answers[] = {SetHeader::Right, SetHeader::Wrong1, SetHeader::Wrong2, SetHeader::Wrong3};
    for (std::size_t a = 0; a < 4; ++a)
        put(answers[a], round.answers[a]);
    return row;
}

} // namespace

namespace RepeatSet {

SetDocument of(const std::vector<RoundRecord>& rounds)
{
    SetDocument document = SetDocument::empty(SetDocument::Kind::Xlsx);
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
    if (!SetFolder::isSetName(name))
        return {{}, QStringLiteral("„%1“ taugt nicht als Name eines Fragensets.").arg(name)};
    if (!QDir().mkpath(folder.path()))
        return {{}, QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(folder.path())};
    QString free = name;
    for (int n = 2; folder.contains(free); ++n)
        free = QStringLiteral("%1 (%2)").arg(name).arg(n);
    const QString path = QDir(folder.path()).filePath(free + QStringLiteral(".xlsx"));
    const QString fault = SetDocumentFile::save(document, path);
    return fault.isEmpty() ? Saved{free, {}} : Saved{{}, fault};
}

}
