#pragma once
// A finished Klassenquiz as the history keeps it, taken from the room at its end: the room knows
// nothing of the history, the history nothing of the room.
#include "classgame.h"

class ClassRoom;
struct RoomRecord;

namespace ClassGameRecord {
// The room's rounds and its players in the order of the ranking, ended at `when`.
ClassGame of(const ClassRoom& room, const QDateTime& when);
// The rounds judged in a room kept from before, its players by their points then, ended at `when`:
// "Nein" to "Klassenquiz fortsetzen?". No rounds when none was judged.
ClassGame of(const RoomRecord& record, const QDateTime& when);
}
