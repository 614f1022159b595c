#include "kolibrix.h"
#include "fullscreen.h"
#include "playkeys.h"
#include "highscorepanel.h"
#include "layout.h"
#include "panels.h"
#include "highscores.h"
#include "soundsetting.h"
#include "screenstate.h"

// The window's load event: the intro panel first, the welcome screen complete beneath it.
void Kolibrix::startUp()
{
    ui.intro.panel->moveTwips(ui.intro.panel->twipsLeft(), 0);
    ui.intro.panel->moveTwips(0, 0);
    services_.cues.playCue(Cue::Intro);
    ui.stage->moveTwips(ui.stage->twipsLeft(), 0);
    ui.stage->moveTwips(0, 0);
    fullScreen_->switchKeyPreviewOn();
    keys_->switchOn();
    // The score file: the sound setting (a change of the box writes it), then points and names.
    if (const std::optional<bool> on = sound_->load())
        ui.newGame.soundBox->setChecked(*on);
    highscores_->load();
    showHighscores(ui.highscore, *highscores_);

    title_ = random_.below(8);
    ui.welcome.greeting->setCaption(Layout::WelcomeTexts[static_cast<std::size_t>(random_.below(8))]);

    for (QTimer* timer : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen, ui.timers.farewell})
        timer->stop();
    ui.play.categoryPanel->resizeTwips(ui.play.categoryPanel->twipsWidth(), Panels::WelcomeHeight);
    ui.screens->show(Screen::Welcome); // beneath the intro
    ui.play.categoryPanel->moveTwips(ui.play.categoryPanel->twipsLeft(), Panels::Top);
    ui.play.categoryPanel->moveTwips(0, Panels::Top);
    ui.newGame.panel->moveTwips(ui.newGame.panel->twipsLeft(), Panels::Top);
    ui.newGame.panel->moveTwips(0, Panels::Top);
}
