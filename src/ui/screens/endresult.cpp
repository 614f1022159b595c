/*
 * Builds the German result text from its three arguments alone: points first, then the place, with
 * the time-out sentence on a line of its own in front.
 */
#include "endresult.h"
#include <QLocale>

namespace EndResult {

QString line(int scoreTenths, int place, bool timedOut)
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    // Whole points are formatted as an integer and so carry no decimal: 1680 gives "168", 1688
    // gives "168,8".
    const QString points = scoreTenths % 10 == 0 ? german.toString(scoreTenths / 10)
                                                 : german.toString(scoreTenths / 10.0, 'f', 1);
    const QString where = place > 0 ? QStringLiteral("Platz %1 der Highscore-Liste").arg(place)
                                    : QStringLiteral("nicht in der Highscore-Liste");
    const QString result = QStringLiteral("%1 Punkte · %2").arg(points, where);
    return timedOut ? QStringLiteral("Die Zeit ist um.\n") + result : result;
}

} // namespace EndResult
