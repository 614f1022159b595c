#include "kolibrix.h"
#include "events.h"
#include "fullscreen.h"
#include "layout.h"
#include "../scores/loadscorefile.h"

// The window's load event: the intro panel first, the welcome screen complete beneath it.
void Kolibrix::StartUp()
{
    ui.Frame7->Move(ui.Frame7->Left(), 0);
    ui.Frame7->Move(0, 0);
    services_.cues.PlayCue(Cue::Intro);
    LetPendingEventsRun();
    ui.Frame1->Move(ui.Frame1->Left(), 0);
    ui.Frame1->Move(0, 0);
    fullScreen_->switchKeyPreviewOn();
    LoadScoreFile(*sound_, *highscores_);

    ui.titlePictures()[static_cast<std::size_t>(random_.below(8))]->show();
    ui.Label12->setCaption(Layout::WelcomeTexts[static_cast<std::size_t>(random_.below(8))]);

    for (QTimer* timer : {ui.Timer1, ui.Timer2, ui.Timer3, ui.Timer5})
        timer->stop();
    ui.Frame2->Resize(ui.Frame2->Width(), 3735);
    for (Line* line : ui.answerFrames())
        line->hide();
    for (Label* label : {ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label9})
        label->hide();
    ui.Frame2->show();
    ui.Frame2->Move(ui.Frame2->Left(), 1680);
    ui.Frame2->Move(0, 1680);
    ui.Frame3->Move(ui.Frame3->Left(), 1680);
    ui.Frame3->Move(0, 1680);
    for (Label* field : ui.answerFields())
        field->hide();
}
