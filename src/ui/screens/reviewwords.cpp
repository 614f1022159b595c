/*
 * Builds the German phrases for a round from its record alone, in free functions that keep no
 * state between calls.
 */
#include "reviewwords.h"
#include <QLocale>
#include <QStringList>

namespace ReviewWords {

QString timeRanOut() { return QStringLiteral("Zeit abgelaufen"); }

QString removedAnswers(const RoundRecord& round)
{
    QStringList gone;
    for (std::size_t i = 0; i < round.answers.size(); ++i)
        if (round.removed[i])
            gone << QStringLiteral("„%1“").arg(round.answers[i]);
    return gone.join(QStringLiteral(" und "));
}

QString chosen(const RoundRecord& round)
{
    // A guess goes before a chosen field: when the record has both, the number is what is shown.
    if (round.guess)
        return round.estimate.shown(*round.guess);
    return round.chosen ? round.answers[static_cast<std::size_t>(*round.chosen)] : timeRanOut();
}

QString guesses(const RoundRecord& round, const std::vector<double>& guessed)
{
    if (guessed.empty())
        return {};
    constexpr std::size_t Told = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < guessed.size() && i < Told; ++i)
        numbers << Estimate::numberText(guessed[i]);
    // For 163, 150 and 1000 the first two are joined by a comma and the last follows "und"; a lone
    // number skips the joining, which would put "und" before it.
    QString text = numbers.size() == 1 ? numbers[0] : numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + numbers.last();
    if (!round.estimate.unit.isEmpty())
        text += QLatin1Char(' ') + round.estimate.unit;
    // With 13 guesses ten are listed and " (und 3 weitere)" follows the unit.
    if (guessed.size() > Told)
        text += QStringLiteral(" (und %1 weitere)").arg(guessed.size() - Told);
    return text + QStringLiteral(" geschätzt.");
}

QString seconds(int tenths) { return QLocale().toString(tenths / 10.0, 'f', 1) + QStringLiteral(" s"); }

}
