// The class room kept from before opened again: its lobby, or the board with its last verdict,
// from which "Weiter" plays the round that was open when the game went down.
#include "classview.h"
#include "loadquestion.h"
#include "screenstate.h"

bool ClassView::reopen(const RoomRecord& record, int port)
{
    if (room_.isOpen())
        return false;
    keepBoard();
    shownCount_ = -1;
    if (!room_.reopen(record, port))
        return false;
    source_.reset(); // its rounds were drawn before: the lobby's choices draw none
    ClassScreen& k = ui_.klass;
    k.qrCode->setText(room_.address());
    k.address->setCaption(room_.address());
    k.code->setCaption(QStringLiteral("Raumcode: %1").arg(room_.roomCode()));
    k.message->setCaption(QString());
    showPlayers();
    if (room_.phase() == ClassRoom::Phase::Lobby) {
        showKeptChoices();
        ui_.screens->show(Screen::ClassLobby);
        ui_.window->setFocus();
        ui_.notice->announce(QStringLiteral("Klassenquiz fortgesetzt. Adresse: %1. Raumcode: %2.")
                                 .arg(room_.address(), room_.roomCode()));
        return true;
    }
    // The board as the verdict left it: the round's question in its layout.
    const ClassQuestion& q = room_.currentRound();
    board_.hold(false);
    board_.resetFields();
    board_.applyLayout(q.layout);
    loadQuestion(ui_.play, q.question);
    ui_.play.roundNumber->setCaption(QString::number(room_.round()));
    showVerdict(room_.lastVerdict());
    ui_.window->setFocus();
    return true;
}
