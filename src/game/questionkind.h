#pragma once
// The kinds of question a round can ask: four answers to choose from, a statement that is true
// or false, or a number to estimate.
#include <QString>

enum class QuestionKind {
    Choice,    // four answers, one of them right
    TrueFalse, // a statement: "Wahr" or "Falsch", on the board's top two places
    Estimate,  // a number typed in, right within a tolerance
};

namespace QuestionKinds {
// The kind's name as a set's column `Art` writes it, and as the history keeps it.
inline QString name(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::TrueFalse: return QStringLiteral("Wahr/Falsch");
    case QuestionKind::Estimate: return QStringLiteral("Schätzen");
    case QuestionKind::Choice: break;
    }
    return QStringLiteral("Auswahl");
}
inline const QString& trueText() { static const QString t = QStringLiteral("Wahr"); return t; }
inline const QString& falseText() { static const QString t = QStringLiteral("Falsch"); return t; }
}
