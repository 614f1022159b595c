/*
 * Builds the shared German wordings from a round's data, with numbers in the default locale.
 */
#include "reviewwords.h"
#include <QLocale>
#include <QStringList>

namespace ReviewWords {

QString timeRanOut() { return QStringLiteral("Zeit abgelaufen"); }

QString removedAnswers(const RoundRecord& round)
{
    // Follows the stored order of the answers, not their places; nothing removed gives an empty
    // text.
    QStringList gone;
    for (std::size_t i = 0; i < round.answers.size(); ++i)
        if (round.removed[i])
            gone << QStringLiteral("„%1“").arg(round.answers[i]);
    return gone.join(QStringLiteral(" und "));
}

QString seconds(int tenths) { return QLocale().toString(tenths / 10.0, 'f', 1) + QStringLiteral(" s"); }

}
