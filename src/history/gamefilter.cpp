/*
 * Builds the text of a query's condition and binds its values in a separate step. Both steps test
 * the same two choices, player and questions, so the placeholders and the bound values stay equal
 * in number.
 */
#include "gamefilter.h"
#include "boundtext.h"
#include <QStringList>
#include <QVariant>

namespace {

QStringList conditions(bool player, bool questions)
{
    // The player comes before the set, and bind() must keep that order because the placeholders
    // have no names.
    QStringList list;
    if (player)
        list.append(QStringLiteral("g.player = ?"));
    if (questions)
        list.append(QStringLiteral("g.question_set = ?"));
    return list;
}

QString whereAll(const QStringList& conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

QString GameFilter::where() const
{
    return whereAll(conditions(!player_.isEmpty(), questions_.kind() != QuestionChoice::Kind::All));
}

QString GameFilter::rounds(const QString& condition, bool shown) const
{
    QStringList all = conditions(!player_.isEmpty(), questions_.kind() != QuestionChoice::Kind::All);
    // The extra condition goes last, so values for placeholders of its own are bound after bind().
    if (!condition.isEmpty())
        all.append(condition);
    return QStringLiteral("rounds r") + (shown ? QStringLiteral(" JOIN shown q ON q.id = r.shown") : QString())
        + (everyGame() ? QString() : QStringLiteral(" JOIN games g ON g.id = r.game")) + whereAll(all);
}

void GameFilter::bind(QSqlQuery& query) const
{
    if (!player_.isEmpty())
        query.addBindValue(player_);
    if (questions_.kind() != QuestionChoice::Kind::All)
        query.addBindValue(boundText(questions_.setName())); // '' for Kolibrix's own
}
