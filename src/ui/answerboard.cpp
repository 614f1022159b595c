/*
 * Moves, colours and shows the answer fields and the two jokers of the play screen. Fields are
 * indexed by Game::Answer, with A as the right answer; only the layout decides which corner each
 * one takes. The game's state is read, never changed, so callers update the game first.
 */
#include "answerboard.h"
#include "answerlayouts.h"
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
    // The index i is the answer, not the corner; slotOf turns it into a corner, so A can stand
    // anywhere.
    for (std::size_t i = 0; i < play_.answerFields.size(); ++i) {
        const QPointF place = slotPlace(AnswerLayouts::slotOf(layout, int(i)));
        play_.answerFields[i]->Move(place.x(), place.y());
    }
}

void AnswerBoard::HighlightAnswer(Label* field)
{
    // After locking, hovering must not paint over the verdict's colours.
    if (game_.answerLocked())
        return;
    for (Label* f : play_.answerFields)
        f->setBackColor(bgrColor(f == field ? Colours::AnswerHover : Colours::AnswerNormal));
}

void AnswerBoard::ClearHighlight()
{
    if (game_.answerLocked())
        return;
    for (Label* f : play_.answerFields)
        f->setBackColor(bgrColor(Colours::AnswerNormal));
}

void AnswerBoard::showVerdict(Game::Answer answer)
{
    play_.answerFields[answer]->setBackColor(bgrColor(answer == Game::A ? Colours::Green : Colours::Red));
}

void AnswerBoard::showRightAnswer() { play_.answerFields[Game::A]->setBackColor(bgrColor(Colours::Green)); }

// Clears verdict colours even while the answer is locked, which ClearHighlight refuses to do.
void AnswerBoard::resetFields(bool shown, bool enabled)
{
    for (Label* field : play_.answerFields) {
        field->setBackColor(bgrColor(Colours::AnswerNormal));
        field->setVisible(shown);
        field->setEnabled(enabled);
    }
}

void AnswerBoard::disableFields()
{
    for (Label* field : play_.answerFields)
        field->setEnabled(false);
}

void AnswerBoard::showJokers()
{
    play_.leftJoker->show();
    play_.rightJoker->show();
}

void AnswerBoard::hideJokers()
{
    play_.leftJoker->hide();
    play_.rightJoker->hide();
}

void AnswerBoard::setJokersUsable()
{
    play_.leftJoker->setEnabled(true);
    play_.rightJoker->setEnabled(true);
}

// The joker goes, the other one waits for the next round, two wrong answers go.
void AnswerBoard::showJokerUsed(Game::Side side)
{
    joker(side)->hide();
    // Disabled but still visible, until setJokersUsable is called.
    joker(side == Game::Left ? Game::Right : Game::Left)->setEnabled(false);
    // A is left out because the right answer never goes. The game must already have chosen the
    // removed answers.
    for (Game::Answer answer : {Game::B, Game::C, Game::D})
        if (game_.removed(answer))
            play_.answerFields[answer]->hide();
}
