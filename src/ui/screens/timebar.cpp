/*
 * Runs the bar down by resizing two pictures. Each tick takes Step off the present height instead
 * of working it out from the tick number, so reset must come first and showTick must run once per
 * tick.
 */
#include "timebar.h"
#include "units.h"
#include <algorithm>

namespace {
struct ColourChange { int tick; std::uint32_t colour; };
constexpr ColourChange BarColours[] = {
    {100, 0x0080FFFF}, // light yellow
    {150, 0x0080C0FF}, // light orange
    {200, 0x008080FF}, // light red
    {250, 0x000000FF}, // red
};
constexpr std::uint32_t BarGreen = 0x0000FF00;
}

TimeBar::TimeBar(PlayScreen& play) : play_(play) {}

void TimeBar::reset()
{
    play_.timeBar->resizeTwips(play_.timeBar->twipsWidth(), FaceHeight);
    play_.timeBarBack->resizeTwips(play_.timeBarBack->twipsWidth(), BackHeight);
    play_.timeBarBack->setBackColor(bgrColor(BarGreen));
}

void TimeBar::showTick(int tick)
{
    for (const auto& change : BarColours)
        if (tick == change.tick)
            play_.timeBarBack->setBackColor(bgrColor(change.colour));
    // Stops at zero: 300 ticks take off 3930 twips, more than the face's 3915, while the back
    // keeps 60.
    for (PictureBox* bar : {play_.timeBar, play_.timeBarBack})
        bar->resizeTwips(bar->twipsWidth(), std::max(0.0, bar->twipsHeight() - Step));
}

bool TimeBar::changesColourAt(int tick)
{
    return std::any_of(std::begin(BarColours), std::end(BarColours),
                       [tick](const ColourChange& change) { return change.tick == tick; });
}

