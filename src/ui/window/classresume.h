#pragma once
// "Klassenquiz fortsetzen? (Klasse7b, Runde 12, 23 Mitspieler)": when the game starts after it
// ended without closing its class room (a crash, the laptop's lid, a power cut), the welcome
// screen asks whether that room goes on. The room kept in the history is read on a thread of its
// own, checked whole: a damaged or edited one is refused, forgotten and never offered, and the
// welcome text says once why. "Ja" opens
// the same room on the same port with the same code (a port taken meanwhile is said, and the next
// free one offered); "Nein" keeps the rounds judged as an ended class game.
#include "elements.h"
#include "roomrecord.h"
#include <QObject>
#include <memory>
#include <optional>

class ClassView;
class GameHistory;
class QThread;

class ClassResume : public QObject {
    Q_OBJECT
public:
    ClassResume(Elements& ui, GameHistory& history, ClassView& view);
    ~ClassResume() override;

    // Once, when the welcome screen first shows: looks for a room kept from before.
    void lookForRoom();
    void accept();  // "Ja" (J)
    void decline(); // "Nein" (N)
    // The name the question shows for the room's questions: its set, or "Kolibrix".
    static QString questionsName(const RoomRecord& record);

signals:
    void looked(); // the room kept was read and offered, refused or not there

private:
    void readDone();
    void offerWhenWelcome();
    void tellRefusalWhenWelcome();

    Elements& ui_;
    GameHistory& history_;
    ClassView& view_;
    std::optional<RoomRecord> record_;
    QString refusal_;
    int port_ = 0; // the port "Ja" opens the room on
    bool looking_ = false;
    std::unique_ptr<QThread> reader_;
};
