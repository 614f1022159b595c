#pragma once
// What the game knows of the questions asked in earlier games, so that a round can prefer the
// questions a player has not met yet. The game itself keeps no history: whoever keeps one (the
// window, from its file of past games; a test, from a plain table) hands it in.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QuestionsAsked {
public:
    virtual ~QuestionsAsked() = default;
    // How often each question from first to last has been asked so far, first's count first;
    // nothing when it cannot be known (no history, or one that cannot be kept).
    virtual std::optional<std::vector<int>> timesAsked(int first, int last) = 0;
    // How often each of these questions of a player's set (by their texts) has been asked so
    // far, in the same order; nothing when it cannot be known.
    virtual std::optional<std::vector<int>> timesAskedInSet(const QString& set, const QStringList& questions)
    {
        (void)set;
        (void)questions;
        return std::nullopt;
    }
};
