#pragma once
// Which games the list of games and the statistics look at by their questions: every game, the
// games with Kolibrix's own questions, or the games of one player's set.
#include <QString>

class QuestionChoice {
public:
    enum class Kind { All, Kolibrix, Set };

    QuestionChoice() = default; // every game
    static QuestionChoice all() { return {}; }
    static QuestionChoice kolibrix() { return QuestionChoice(Kind::Kolibrix, QString()); }
    // A set by its name; the empty name is Kolibrix's own questions, as in a game's record.
    static QuestionChoice set(const QString& name)
    {
        return name.isEmpty() ? kolibrix() : QuestionChoice(Kind::Set, name);
    }

    Kind kind() const { return kind_; }
    // The set's name; empty unless the kind is Set.
    const QString& setName() const { return set_; }

    bool operator==(const QuestionChoice&) const = default;

private:
    QuestionChoice(Kind kind, QString set) : kind_(kind), set_(std::move(set)) {}

    Kind kind_ = Kind::All;
    QString set_;
};
