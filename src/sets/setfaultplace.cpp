#include "setfaultplace.h"
#include <QRegularExpression>

namespace {

// The column a fault's words are about: the one it quotes or opens with ("„Falsch 2“ ist leer",
// "Runde 21 gibt es nicht", "Die Frage ist zu lang"); the answers when two are the same.
std::optional<SetHeader::Column> columnNamedIn(const QString& what)
{
    for (int c = SetHeader::ColumnCount - 1; c >= 0; --c) {
        const QString name = SetHeader::name(SetHeader::Column(c));
        if (what.startsWith(QStringLiteral("„") + name + QStringLiteral("“")) || what.startsWith(name + u' ')
            || what.startsWith(QStringLiteral("Die ") + name + u' '))
            return SetHeader::Column(c);
    }
    return std::nullopt;
}

std::optional<SetHeader::Column> columnCalled(const QString& name)
{
    for (int c = 0; c < SetHeader::ColumnCount; ++c)
        if (SetHeader::name(SetHeader::Column(c)) == name)
            return SetHeader::Column(c);
    return std::nullopt;
}

} // namespace

SetFaultPlace SetFaultPlace::of(const QString& fault)
{
    static const QRegularExpression placed(QStringLiteral("^Zeile (\\d{1,9})(?:, Spalte ([^:]{1,40}))?: (.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = placed.match(fault);
    if (!m.hasMatch())
        return {0, std::nullopt, fault};
    SetFaultPlace place{m.captured(1).toInt(), std::nullopt, m.captured(3)};
    place.column = m.capturedLength(2) > 0 ? columnCalled(m.captured(2)) : columnNamedIn(place.what);
    place.answersAlike = place.what.startsWith(QLatin1String("Zwei Antworten sind gleich"));
    if (place.answersAlike)
        place.column = SetHeader::Right;
    return place;
}
