/*
 * Places the four answer fields on the stage, then colours and marks them as a round goes on.
 * applyLayout moves the fields, and the class keeps no other record of the slots: fieldAt reads
 * them back from the positions. A layout must therefore be applied before a verdict is shown.
 * Game::A is the right answer in every round, wherever the layout puts it.
 */
#include "answerboard.h"
#include "answerorders.h"
#include "units.h"

AnswerBoard::AnswerBoard(PlayScreen& play, const Game& game) : play_(play), game_(game) {}

QPointF AnswerBoard::slotPlace(int slot)
{
    const bool right = slot == AnswerLayouts::TopRight || slot == AnswerLayouts::BottomRight;
    const bool bottom = slot == AnswerLayouts::BottomLeft || slot == AnswerLayouts::BottomRight;
    return {right ? 4440.0 : 600.0, bottom ? 5280.0 : 4320.0};
}

void AnswerBoard::applyLayout(int layout)
{
    for (std::size_t i = 0; i < play_.answerFields.size(); ++i) {
        // i is the answer, slot its place: an answer in slot 2 is read out as "Antwort 3:".
        const int slot = AnswerOrders::slotOf(layout, int(i));
        const QPointF place = slotPlace(slot);
        play_.answerFields[i]->moveTwips(place.x(), place.y());
        play_.answerFields[i]->setSpokenLead(QStringLiteral("Antwort %1:").arg(slot + 1));
    }
}

Label* AnswerBoard::fieldAt(int slot) const
{
    const QPointF place = slotPlace(slot);
    for (Label* field : play_.answerFields)
        if (QPointF(field->twipsLeft(), field->twipsTop()) == place)
            return field;
    return nullptr;
}

// Marks belong to places, not answers, so the answer's slot is looked up first; if its field
// stands in no slot, nothing is marked.
void AnswerBoard::markPlaceOf(Game::Answer answer, Picture mark)
{
    for (int slot = 0; slot < int(play_.verdictMarks.size()); ++slot) {
        if (fieldAt(slot) == play_.answerFields[answer]) {
            Image* image = play_.verdictMarks[std::size_t(slot)];
            image->setPicture(mark);
            marks_[std::size_t(slot)] = true;
        }
    }
}

void AnswerBoard::highlight(Label* field)
{
    // Once the answer is locked, pointer moves must not paint over the verdict colours.
    if (game_.answerLocked() || held_)
        return;
    // A null field matches none, so all four return to normal.
    for (Label* f : play_.answerFields)
        f->setBackColor(bgrColor(f == field ? Colours::AnswerHover : Colours::AnswerNormal));
}

void AnswerBoard::clearHighlight()
{
    if (game_.answerLocked() || held_)
        return;
    for (Label* f : play_.answerFields)
        f->setBackColor(bgrColor(Colours::AnswerNormal));
}

void AnswerBoard::showVerdict(Game::Answer answer)
{
    play_.answerFields[answer]->setBackColor(bgrColor(answer == Game::A ? Colours::Green : Colours::Red));
    markPlaceOf(answer, answer == Game::A ? Picture::TickMark : Picture::CrossMark);
}

void AnswerBoard::showRightAnswer()
{
    play_.answerFields[Game::A]->setBackColor(bgrColor(Colours::Green));
    markPlaceOf(Game::A, Picture::TickMark);
}

void AnswerBoard::resetFields()
{
    for (Label* field : play_.answerFields) {
        field->setBackColor(bgrColor(Colours::AnswerNormal));
        field->setEnabled(true);
    }
    // Clears only the flags; the mark images keep their last picture.
    marks_ = {};
}

void AnswerBoard::disableFields()
{
    for (Label* field : play_.answerFields)
        field->setEnabled(false);
}

// Also undoes showJokerUsed, which disables the joker on the opposite side.
void AnswerBoard::setJokersUsable()
{
    play_.leftJoker->setEnabled(true);
    play_.rightJoker->setEnabled(true);
}

// The other joker waits for the next round; the joker used and two wrong answers go with the
// screen's next showing.
void AnswerBoard::showJokerUsed(Game::Side side)
{
    joker(side == Game::Left ? Game::Right : Game::Left)->setEnabled(false);
}
