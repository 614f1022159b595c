#include "intro.h"
#include "artwork.h"
#include "screenstate.h"

namespace {

// The intro's steps by their second: the picture that dissolves and the one shown after it. The
// title is not dissolved; it goes with the panel in the last step, which has no pictures.
struct ScheduledStep {
    int second;
    PictureBox* IntroScreen::*dissolving;
    PictureBox* IntroScreen::*following;
};

constexpr ScheduledStep Steps[] = {
    {4, &IntroScreen::logo, &IntroScreen::presents},
    {7, &IntroScreen::presents, &IntroScreen::slogan},
    {10, &IntroScreen::slogan, &IntroScreen::gameTitle},
    {14, nullptr, nullptr},
};

} // namespace

Intro::Intro(Elements& ui, Random& random) : ui_(ui), dissolve_(random)
{
    clock_.start();
    connect(&dissolve_, &BlockDissolve::finished, this, &Intro::pictureDissolved);
}

void Intro::start()
{
    clock_.start();
    ui_.timers.intro->start();
}

void Intro::tick()
{
    const int secondsSinceStart = qRound(clock_.elapsed() / 1000.0);
    while (second_ < secondsSinceStart)
        step();
}

void Intro::step()
{
    second_ += 1;
    for (std::size_t row = 0; row < std::size(Steps); ++row)
        if (Steps[row].second == second_)
            waitingSteps_.push_back(row);
    runWaitingSteps();
}

void Intro::runWaitingSteps()
{
    while (!isDissolving() && !waitingSteps_.empty()) {
        const ScheduledStep& next = Steps[waitingSteps_.front()];
        waitingSteps_.pop_front();
        if (!next.dissolving) {
            endIntro();
            continue;
        }
        dissolving_ = ui_.intro.*next.dissolving;
        following_ = ui_.intro.*next.following;
        dissolve_.start(*dissolving_, DissolveStyle::RandomCells, IntroDissolveBlocks);
    }
}

// A picture the intro has dissolved is not shown again until the farewell: its painted copy is
// let go at once, which at full screen on a 4K screen is up to 10 MB.
void Intro::pictureDissolved()
{
    PictureBox* to = following_;
    PictureBox* from = dissolving_;
    to->show();
    from->hide();
    Artwork::forget(from->picture());
    runWaitingSteps();
}

void Intro::endIntro()
{
    ui_.timers.intro->stop();
    ui_.screens->close(Screen::Intro);
    Artwork::forget(ui_.intro.gameTitle->picture());
}
