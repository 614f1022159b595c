#pragma once
// The answer board as the player sees it: the four fields in the layout the game drew, the
// highlight under the pointer, the colours of the verdict, and whether the jokers take clicks.
// Which of its parts are shown is the screen's business.
#include "colours.h"
#include "elements.h"
#include "game.h"
#include <QPointF>

class AnswerBoard {
public:
    AnswerBoard(PlayScreen& play, const Game& game);

    // The place of a slot's field on the stage, in twips.
    static QPointF slotPlace(int slot);
    // Moves the fields into their places; each is read out with its place's key.
    void applyLayout(int layout); // 1 to 8 in a single game, 1 to 24 in a class round (AnswerOrders)
    // The field that stands in a place, or none.
    Label* fieldAt(int slot) const;

    // The pointer: over a field it lights that one, over the background it lights none, while
    // the answer is not locked.
    void highlight(Label* field);
    void clearHighlight();
    // The verdict colours, and beside the field a tick for the right answer, a cross for a wrong one.
    void showVerdict(Game::Answer answer);
    void showRightAnswer();
    // Whether a tick or cross has been given beside the answer in that place.
    bool hasVerdictMark(int place) const { return marks_[std::size_t(place)]; }
    // Every field in its normal colour, without a tick or cross, taking clicks.
    void resetFields();
    void disableFields();

    // Held, the board keeps its colours whatever the pointer does: a class round shows it and
    // only the phones answer.
    void hold(bool held) { held_ = held; }

    void setJokersUsable();
    void showJokerUsed(Game::Side side);
    Image* joker(Game::Side side) const { return side == Game::Left ? play_.leftJoker : play_.rightJoker; }

private:
    void markPlaceOf(Game::Answer answer, Picture mark);

    PlayScreen& play_;
    const Game& game_;
    std::array<bool, 4> marks_{}; // by place
    bool held_ = false;
};
