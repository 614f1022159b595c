/*
 * Turns scores kept in tenths into text or whole points, using integer arithmetic that also
 * handles negative values.
 */
#include "tenths.h"
#include <QLocale>
#include <cstdlib>

namespace Tenths {

QString display(int tenths)
{
    const QLocale locale;
    const int whole = std::abs(tenths) / 10, digit = std::abs(tenths) % 10;
    QString text = (tenths < 0 ? locale.negativeSign() : QString()) + QString::number(whole);
    if (digit != 0)
        text += locale.decimalPoint() + QString::number(digit);
    return text;
}

std::int16_t roundToPoints(int tenths)
{
    // Division cuts towards zero: 1235 gives 123, odd, with rest 5, so 124; 1245 stays 124; -15
    // becomes -2.
    int whole = tenths / 10;
    const int rest = tenths % 10; // same sign as tenths
    if (rest > 5 || (rest == 5 && whole % 2 != 0))
        ++whole;
    else if (rest < -5 || (rest == -5 && whole % 2 != 0))
        --whole;
    return static_cast<std::int16_t>(whole);
}

} // namespace Tenths
