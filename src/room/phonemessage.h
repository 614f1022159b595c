#pragma once
// A phone's message, parsed and checked whole before any rule of the room sees it. The rules
// see only this typed message; every malformed one is refused here with its reason.
//
// The phone speaks small JSON objects with a version:
//   {"v":1,"type":"hello","code":"ACE347"}                 the join screen asks for the teams
//   {"v":1,"type":"join","code":"ACE347","name":"Anna"}
//   {"v":1,"type":"join","code":"ACE347","name":"Anna","team":2}   team 1..6, in a room with teams
//   {"v":1,"type":"rejoin","code":"ACE347","token":"<32 hex digits>"}
//   {"v":1,"type":"answer","token":"…","round":3,"slot":2}   slot 0..3: the board's place
//   {"v":1,"type":"joker","token":"…","round":3,"side":0}    side 0 or 1
//   {"v":1,"type":"shown","token":"…","round":3}             the round's question stands on the screen
//   {"v":1,"type":"guess","token":"…","round":3,"text":"157,5 m"}  a Schätzfrage's number as typed
#include "roomlimits.h"
#include <QByteArray>
#include <QString>
#include <optional>

struct ParsedPhoneMessage;

struct PhoneMessage {
    enum class Kind { Join, Rejoin, Answer, Joker, Hello, Guess, Shown };
    Kind kind = Kind::Join;
    QString code;  // Join, Rejoin, Hello
    QString name;  // Join: trimmed, and kept the rules of RoomName
    QString token; // Rejoin, Answer, Joker, Shown
    int round = 0; // Answer, Joker, Shown: 1 to RoomLimits::MaxRounds
    int choice = 0; // Answer: the slot 0..3; Joker: the side 0..1
    QString text;   // Guess: as typed, at most Estimate::MaxTypedLength characters; the room reads the number
    int team = 0;   // Join: 1 to 6, the team chosen; 0: none given

    // The one door of every phone message.
    static ParsedPhoneMessage parse(const QByteArray& bytes);
};

struct ParsedPhoneMessage {
    std::optional<PhoneMessage> message;
    QString refusal; // why it was refused; empty when parsed
};
