/*
 * Places the four answer labels, colours the one being pointed at and carries out the 50/50
 * jokers, all directly on the labels and images in ui_. A shuffle draws a layout number, and
 * applyLayout turns each label's slot into coordinates. Colouring obeys AnswerLock in the shared
 * state, which this code reads but does not set.
 */
#include "answerboard.h"
#include "../ui/units.h"

const std::array<std::array<AnswerBoard::Slot, 4>, 8> AnswerBoard::Layouts = {{
    {TopLeft, TopRight, BottomLeft, BottomRight},
    {TopRight, BottomLeft, TopLeft, BottomRight},
    {BottomLeft, BottomRight, TopLeft, TopRight},
    {BottomRight, BottomLeft, TopLeft, TopRight},
    {TopLeft, TopRight, BottomRight, BottomLeft},
    {TopRight, TopLeft, BottomLeft, BottomRight},
    {BottomRight, BottomLeft, TopRight, TopLeft},
    {BottomRight, TopRight, BottomLeft, TopLeft},
}};

QPointF AnswerBoard::slotPlace(Slot slot)
{
    const bool right = slot == TopRight || slot == BottomRight;
    const bool bottom = slot == BottomLeft || slot == BottomRight;
    return {right ? 4440.0 : 600.0, bottom ? 5280.0 : 4320.0};
}

AnswerBoard::AnswerBoard(Elements& ui, GameState& state, Random& random) : ui_(ui), state_(state), random_(random) {}

void AnswerBoard::ShuffleAnswers() { applyLayout(random_.below(8) + 1); }

void AnswerBoard::applyLayout(int layout)
{
    // layout counts from 1 and the table from 0; at() throws for anything outside 1 to 8. Layout 2
    // begins with TopRight, so the first field goes to 4440, 4320.
    const auto& layoutSlots = Layouts.at(static_cast<std::size_t>(layout - 1));
    const auto fields = ui_.answerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QPointF place = slotPlace(layoutSlots[i]);
        fields[i]->Move(place.x(), place.y());
    }
}

void AnswerBoard::HighlightAnswer(Label* field)
{
    if (state_.AnswerLock == 1)
        return;
    for (Label* f : ui_.answerFields())
        f->setBackColor(bgrColor(f == field ? Colours::AnswerHover : Colours::AnswerNormal));
}

void AnswerBoard::ClearHighlight()
{
    if (state_.AnswerLock == 1)
        return;
    for (Label* f : ui_.answerFields())
        f->setBackColor(bgrColor(Colours::AnswerNormal));
}

bool AnswerBoard::jokerUsable(const Image* joker) const { return joker->isVisible() && joker->isEnabled(); }

void AnswerBoard::setJokersUsable()
{
    // A spent joker stays hidden, so jokerUsable still refuses it although it is enabled again
    // here.
    ui_.Image28->setEnabled(true);
    ui_.Image29->setEnabled(true);
}

void AnswerBoard::UseJoker(Image* joker)
{
    ui_.Timer2->stop();
    joker->hide();
    // The other joker is only disabled, not hidden, so setJokersUsable can bring it back.
    Image* other = joker == ui_.Image28 ? ui_.Image29 : ui_.Image28;
    other->setEnabled(false);
    // Each case hides two of Labelb, Labelc and Labeld; Labela stays in all three.
    switch (random_.below(3) + 1) {
    case 1:
        ui_.Labelb->hide();
        ui_.Labelc->hide();
        break;
    case 2:
        ui_.Labelb->hide();
        ui_.Labeld->hide();
        break;
    default:
        ui_.Labelc->hide();
        ui_.Labeld->hide();
        break;
    }
    state_.JokersLeft -= 1;
}
