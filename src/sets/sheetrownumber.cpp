#include "sheetrownumber.h"
#include "settext.h"

namespace SheetRowNumber {

Named after(QStringView r, qint64 previous)
{
    if (r.isEmpty())
        return {previous + 1, {}};
    // Checked by hand because toLongLong() would also take a sign, as in "+5".
    const bool digits = std::all_of(r.begin(), r.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool inRange = false;
    const qint64 line = digits ? r.toLongLong(&inRange) : 0;
    // "99999999999", "0", "-3", "x": as written, quoted when it is no number.
    if (!digits || !inRange || line < 1 || line > LastRow) {
        const QString named = digits ? SetText::excerpt(r) : QStringLiteral("„") + SetText::excerpt(r) + QStringLiteral("“");
        return {0, QStringLiteral("Zeile %1 gibt es nicht (1 bis 1.048.576).").arg(named)};
    }
    if (line <= previous)
        return {0, QStringLiteral("Zeile %1: Die Zeile steht in der Datei nach Zeile %2.").arg(line).arg(previous)};
    return {line, {}};
}

} // namespace SheetRowNumber
