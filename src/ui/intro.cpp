/*
 * Counts the ticks of the intro and turns four of the counts into actions: 4, 7 and 10 dissolve
 * one picture into the next, 14 stops the timer and hides the panel. Due steps pass through a
 * queue that only the outermost call empties.
 */
#include "intro.h"
#include "dissolve.h"

Intro::Intro(Elements& ui, Random& random) : ui_(ui), random_(random) {}

void Intro::IntroTick()
{
    introStep_ += 1;
    IntroStepChanged();
}

void Intro::IntroStepChanged()
{
    const int step = introStep_;
    if (step != 4 && step != 7 && step != 10 && step != 14)
        return;
    waitingSteps_.push_back(step);
    if (stepRunning_)
        return; // called from inside a running dissolve: the outer call runs it afterwards
    stepRunning_ = true;
    while (!waitingSteps_.empty()) {
        const int next = waitingSteps_.front();
        waitingSteps_.pop_front();
        runStep(next);
    }
    stepRunning_ = false;
}

void Intro::runStep(int step)
{
    auto dissolveInto = [this](PictureBox* from, PictureBox* to) {
        Ausblenden(*from, 4, 160, random_);
        // The next picture is shown before the old one is hidden, so at no moment are both gone.
        to->show();
        from->hide();
    };
    switch (step) {
    case 4: dissolveInto(ui_.Picture3, ui_.Picture4); break;
    case 7: dissolveInto(ui_.Picture4, ui_.Picture5); break;
    case 10: dissolveInto(ui_.Picture5, ui_.Picture6); break;
    case 14:
        ui_.Timer4->stop();
        ui_.Frame7->hide();
        break;
    }
}
