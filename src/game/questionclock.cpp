/*
 * Runs the time limit of one question: ClockTick changes points, clock and bar together, while
 * ClockCheck acts when the count reaches a colour step or the time-out.
 */
#include "questionclock.h"
#include "roundtable.h"
#include "tenths.h"
#include "../ui/units.h"
#include <algorithm>

namespace {
struct ColourChange { int tick; std::uint32_t colour; };
// Blue is in the high byte and red in the low one.
constexpr ColourChange BarColours[] = {
    {100, 0x0080FFFF}, // light yellow
    {150, 0x0080C0FF}, // light orange
    {200, 0x008080FF}, // light red
    {250, 0x000000FF}, // red
};
constexpr std::uint32_t BarGreen = 0x0000FF00;
}

QuestionClock::QuestionClock(Elements& ui, GameState& state, std::function<void()> GameLost)
    : ui_(ui), state_(state), GameLost_(std::move(GameLost))
{
}

void QuestionClock::ClockTick()
{
    state_.PointsToWin -= RoundTable::row(state_.Round).DecayTenths;
    ui_.Label5->setCaption(Tenths::display(state_.PointsToWin));

    state_.ClockTenths += 1;
    ClockCheck();

    // Over 300 ticks the steps add up to 3930 twips: the face of 3915 would fall below 0, hence
    // the max, and the back of 3990 keeps 60.
    for (PictureBox* bar : {ui_.Picture1, ui_.Picture2})
        bar->Resize(bar->Width(), std::max(0.0, bar->Height() - BarStep));
}

void QuestionClock::ClockCheck()
{
    for (const auto& change : BarColours)
        if (state_.ClockTenths == change.tick)
            ui_.Picture2->setBackColor(bgrColor(change.colour));
    if (state_.ClockTenths == TimeOut) {
        ui_.Timer2->stop();
        ui_.Picture1->hide();
        ui_.Picture2->hide();
        GameLost_();
        // reset calls ClockCheck again, but with 0, which matches no step, so the recursion stops.
        reset();
    }
}

void QuestionClock::reset()
{
    state_.ClockTenths = 0;
    ClockCheck();
}

void QuestionClock::resetBar()
{
    // Restores size and colour only; bars hidden by a time-out stay hidden.
    ui_.Picture1->Resize(ui_.Picture1->Width(), FaceHeight);
    ui_.Picture2->Resize(ui_.Picture2->Width(), BackHeight);
    ui_.Picture2->setBackColor(bgrColor(BarGreen));
}
