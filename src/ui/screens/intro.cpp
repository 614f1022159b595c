#include "intro.h"
#include "artwork.h"
#include "dissolve.h"
#include "screenstate.h"

Intro::Intro(Elements& ui, Random& random) : ui_(ui), random_(random)
{
    clock_.start();
    stepsDue_.setSingleShot(true);
    stepsDue_.setInterval(0);
    QObject::connect(&stepsDue_, &QTimer::timeout, &stepsDue_, [this] { stepsDueNow(); });
}

void Intro::Start()
{
    clock_.start();
    ui_.timers.intro->start();
}

// Qt delivers no tick of a timer while that timer's own handler runs: a dissolve started inside
// a tick of the intro timer would stop the intro's clock until it ended. So a step runs outside the tick;
// while a dissolve runs, a tick only counts, and the steps that come due wait for it.
void Intro::IntroTimerTicked()
{
    if (stepRunning_)
        stepsDueNow();
    else
        stepsDue_.start();
}

void Intro::stepsDueNow()
{
    const int secondsSinceStart = qRound(clock_.elapsed() / 1000.0);
    while (introStep_ < secondsSinceStart)
        IntroTick();
}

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
    // A picture the intro has dissolved is not shown again until the farewell: its painted copy
    // is let go at once, which at full screen on a 4K screen is up to 10 MB.
    auto dissolveInto = [this](PictureBox* from, PictureBox* to) {
        Ausblenden(*from, 4, 160, random_);
        to->show();
        from->hide();
        Artwork::forget(from->picture());
    };
    switch (step) {
    case 4: dissolveInto(ui_.intro.logo, ui_.intro.presents); break;
    case 7: dissolveInto(ui_.intro.presents, ui_.intro.slogan); break;
    case 10: dissolveInto(ui_.intro.slogan, ui_.intro.gameTitle); break;
    case 14:
        ui_.timers.intro->stop();
        ui_.screens->close(Screen::Intro);
        Artwork::forget(ui_.intro.gameTitle->picture());
        break;
    }
}
