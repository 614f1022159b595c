/*
 * Brings the window into its opening state in one pass: panels are placed, keys are switched on,
 * the saved setting and scores are read, and the play screen's parts are put away. The order
 * matters where a later step shows what an earlier one loaded or hid.
 */
#include "kolibrix.h"
#include "fullscreen.h"
#include "playkeys.h"
#include "highscorepanel.h"
#include "layout.h"
#include "panels.h"
#include "highscores.h"
#include "soundsetting.h"

// The window's load event: the intro panel first, the welcome screen complete beneath it.
void Kolibrix::StartUp()
{
    // The first move sets only the top and keeps the left edge; the second brings the left edge to
    // 0. The panels below are placed in the same two steps.
    ui.intro.panel->Move(ui.intro.panel->Left(), 0);
    ui.intro.panel->Move(0, 0);
    services_.cues.PlayCue(Cue::Intro);
    ui.stage->Move(ui.stage->Left(), 0);
    ui.stage->Move(0, 0);
    fullScreen_->switchKeyPreviewOn();
    keys_->switchOn();
    // The score file: the sound setting (a change of the box writes it), then points and names.
    if (const std::optional<bool> on = sound_->load())
        ui.newGame.soundBox->setChecked(*on);
    // Loading comes first because showHighscores fills the panel from this object.
    highscores_->load();
    showHighscores(ui.highscore, *highscores_);

    // Two separate draws, so title and greeting vary independently of each other.
    ui.welcome.titles[static_cast<std::size_t>(random_.below(8))]->show();
    ui.welcome.greeting->setCaption(Layout::WelcomeTexts[static_cast<std::size_t>(random_.below(8))]);

    for (QTimer* timer : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen, ui.timers.farewell})
        timer->stop();
    // The welcome screen borrows the category panel at its own height, so the round's labels and
    // frames are hidden before the panel is shown.
    ui.play.categoryPanel->Resize(ui.play.categoryPanel->Width(), Panels::WelcomeHeight);
    for (Line* line : ui.play.answerFrames)
        line->hide();
    for (Label* label : {ui.play.roundCaption, ui.play.categoryCaption, ui.play.pointsToWinCaption, ui.play.pointsToWin, ui.play.categoryName, ui.play.roundNumber})
        label->hide();
    ui.play.categoryPanel->show();
    ui.play.categoryPanel->Move(ui.play.categoryPanel->Left(), Panels::Top);
    ui.play.categoryPanel->Move(0, Panels::Top);
    ui.newGame.panel->Move(ui.newGame.panel->Left(), Panels::Top);
    ui.newGame.panel->Move(0, Panels::Top);
    for (Label* field : ui.play.answerFields)
        field->hide();
}
