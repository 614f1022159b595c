#include "intro.h"

Intro::Intro(Elements& ui) : ui_(ui) {}

void Intro::IntroTick()
{
    introStep_ += 1;
    IntroStepChanged();
}

void Intro::IntroStepChanged()
{
    if (introStep_ == 14) {
        ui_.Timer4->stop();
        ui_.Frame7->hide();
    }
}
