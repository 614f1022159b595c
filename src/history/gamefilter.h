#pragma once
// The games chosen by name and by questions, as a condition on the games table under the name
// `g`. The condition is fixed text; the name and the set go in as bound values.
#include "questionchoice.h"
#include <QSqlQuery>
#include <QString>

class GameFilter {
public:
    // An empty player is every name.
    GameFilter(QString player, QuestionChoice questions) : player_(std::move(player)), questions_(std::move(questions)) {}

    // True when every game is chosen: a query on the rounds alone needs no join.
    bool everyGame() const { return player_.isEmpty() && questions_.kind() == QuestionChoice::Kind::All; }
    // " WHERE ..." for the chosen games, or nothing for every game.
    QString where() const;
    // The rounds of the chosen games as `r`, those that meet `condition` (on r, and on g when
    // not every game is chosen) when one is given; the rounds alone when that is every round.
    // With their questions as shown, as `q`, when asked for.
    QString rounds(const QString& condition = QString(), bool shown = false) const;
    const QuestionChoice& questions() const { return questions_; }
    // Binds the values of where(), in its order, after those already bound.
    void bind(QSqlQuery& query) const;

private:
    QString player_;
    QuestionChoice questions_;
};
