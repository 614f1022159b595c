#include "estimate.h"
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Distances this close count as the same: the numbers were typed, not computed.
double slack(double right) { return 1e-9 * std::max(1.0, std::abs(right)); }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009); }

// The digits of a whole part grouped by `mark` in threes ("1.234.567"), or plain; empty when
// the groups are not of three.
QString ungrouped(QStringView whole, QChar mark)
{
    if (!whole.contains(mark))
        return whole.toString();
    const QList<QStringView> groups = whole.split(mark);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups[i].size();
        if (i == 0 ? (size < 1 || size > 3) : size != 3)
            return {};
    }
    QString digits;
    for (QStringView group : groups)
        digits += group;
    return digits;
}

// The number's text with its blanks between digits taken out, in the C locale's form ("-1234.5"),
// or empty when it is none.
QString plainNumber(QStringView text)
{
    QString sign;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+' || text.front() == QChar(0x2212))) {
        sign = text.front() == u'+' ? QString() : QStringLiteral("-");
        text = text.sliced(1).trimmed();
    }
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isBlank(c) && i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]))
            continue;
        if (!isDigit(c) && c != u',' && c != u'.')
            return {};
        kept += c;
    }
    const qsizetype commas = kept.count(u','), dots = kept.count(u'.');
    // The decimal mark is the last of comma and dot when both stand, else a comma, or a single dot.
    QChar decimal = u'\0', group = u'\0';
    if (commas > 0 && dots > 0) {
        decimal = kept.lastIndexOf(u',') > kept.lastIndexOf(u'.') ? u',' : u'.';
        group = decimal == u',' ? u'.' : u',';
    } else if (commas == 1) {
        decimal = u',';
    } else if (dots == 1 && !(kept.size() - kept.indexOf(u'.') == 4 && kept.indexOf(u'.') <= 3 && !kept.startsWith(u'0'))) {
        decimal = u'.'; // "3.5"; but "1.000" is a thousand, as a German writes it
    } else {
        group = commas > 1 ? u',' : u'.';
    }
    if (decimal != u'\0' && kept.count(decimal) > 1)
        return {};
    const qsizetype point = decimal == u'\0' ? -1 : kept.indexOf(decimal);
    const QStringView whole = point < 0 ? QStringView(kept) : QStringView(kept).first(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(kept).sliced(point + 1);
    const QString digits = ungrouped(whole, group);
    if (fraction.contains(group) || (digits.isEmpty() && fraction.isEmpty()) || (!whole.isEmpty() && digits.isEmpty()))
        return {};
    return sign + (digits.isEmpty() ? QStringLiteral("0") : digits) + (fraction.isEmpty() ? QString() : u'.' + fraction.toString());
}

} // namespace

double Estimate::band() const { return (right != 0 ? std::abs(right) : 1.0) * tolerance / 100.0; }

bool Estimate::isRight(double guess) const { return std::abs(guess - right) <= band() + slack(right); }

double Estimate::closeness(double guess, double closest) const
{
    const double distance = std::abs(guess - right);
    if (distance <= closest + slack(right))
        return 1.0;
    const double scale = right != 0 ? std::abs(right) : 1.0;
    return std::clamp(1.0 - std::max(0.0, distance - band()) / scale, 0.0, 1.0);
}

QString Estimate::numberText(double number)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    QLocale locale = german;
    // A year stays a year: groups of three only from five digits on ("1889", "12.500").
    if (std::abs(number) < 10000)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(number, 'f', 6);
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString Estimate::shown(double number) const
{
    return unit.isEmpty() ? numberText(number) : numberText(number) + u' ' + unit;
}

namespace EstimateNumber {

std::variant<double, QString> read(QStringView typed, const QString& unit)
{
    if (typed.size() > Estimate::MaxTypedLength)
        return QStringLiteral("Das ist zu lang für eine Zahl.");
    QStringView text = typed.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Bitte eine Zahl eingeben.");
    const QString written = text.toString();
    if (!unit.isEmpty() && text.size() > unit.size() && text.endsWith(unit, Qt::CaseInsensitive))
        text = text.first(text.size() - unit.size()).trimmed();
    const QString plain = plainNumber(text);
    bool ok = false;
    const double number = plain.isEmpty() ? 0 : plain.toDouble(&ok);
    if (!ok)
        return QStringLiteral("„%1“ ist keine Zahl.").arg(written);
    if (!std::isfinite(number) || std::abs(number) > Estimate::MaxMagnitude)
        return QStringLiteral("Die Zahl ist zu groß.");
    return number;
}

}
