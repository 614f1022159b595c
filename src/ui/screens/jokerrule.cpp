/*
 * Turns a question's kind into one blocking text and puts it on the note, the tooltips and the
 * accessible names; an empty text stands for jokers that may be used.
 */
#include "jokerrule.h"

namespace JokerRule {

QString whyNot(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::TrueFalse: return QStringLiteral("Bei Wahr/Falsch gibt es keinen 50/50-Joker.");
    case QuestionKind::Estimate: return QStringLiteral("Bei einer Schätzfrage gibt es keinen 50/50-Joker.");
    case QuestionKind::Choice: break;
    }
    return {};
}

void apply(PlayScreen& play, Label* note, QuestionKind kind)
{
    const QString reason = whyNot(kind);
    note->setCaption(reason);
    const std::pair<Image*, QString> jokers[] = {{play.leftJoker, QStringLiteral("50/50-Joker links")},
                                                 {play.rightJoker, QStringLiteral("50/50-Joker rechts")}};
    for (const auto& [joker, name] : jokers) {
        joker->setToolTip(reason.isEmpty() ? QStringLiteral("Joker setzen") : reason);
        joker->setAccessibleName(reason.isEmpty() ? name : name + QStringLiteral(": ") + reason);
        // Only disables: for a Choice question the joker keeps the enabled state it had, so one
        // blocked elsewhere stays blocked.
        if (!reason.isEmpty())
            joker->setEnabled(false);
    }
}

}
