/*
 * Builds the clock in either form; the elapsed timer starts in both, within the constructor.
 */
#include "roomclock.h"

RoomClock::RoomClock(bool stepped) : stepped_(stepped) { timer_.start(); }

std::shared_ptr<RoomClock> RoomClock::monotonic() { return std::shared_ptr<RoomClock>(new RoomClock(false)); }

std::shared_ptr<RoomClock> RoomClock::stepped() { return std::shared_ptr<RoomClock>(new RoomClock(true)); }
