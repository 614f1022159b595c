// The class room kept in the history while it is open, so that a game whose computer went down
// goes on where it was, and the question after such an end whether it does.
#include "kolibrix.h"
#include "classresume.h"
#include "classroom.h"
#include "gamehistory.h"
#include "screenstate.h"

// Written as each round opens and after its verdict, in one transaction, by the window's loop
// between two frames, as every game is stored. A write that fails leaves the game as it is.
void Kolibrix::keepClassRoom()
{
    ClassRoom* room = classRoom_.get();
    const auto write = [this, room] { history_->storeClassRoom(room->record().write()); };
    connect(room, &ClassRoom::roundStarted, this, write);
    connect(room, &ClassRoom::roundEnded, this, write);
    // Its end, "zurück" and "Ja" to "Klassenquiz beenden?" close it as it should: nothing is kept
    // to go on with (an ended game is in the history as a game).
    connect(room, &ClassRoom::gameEnded, this, [this] { history_->clearClassRoom(); });
    connect(room, &ClassRoom::closed, this, [this] { history_->clearClassRoom(); });
}

void Kolibrix::wireClassResume()
{
    ClassResume* resume = classResume_.get();
    onClick(ui.classResume.yesButton, [resume] { resume->accept(); });
    onClick(ui.classResume.noButton, [resume] { resume->decline(); });
    // Looked for once the intro has uncovered the welcome screen.
    connect(ui.screens, &ScreenState::changed, this, [resume](Screen screen) {
        if (screen == Screen::Welcome)
            resume->lookForRoom();
    });
}
