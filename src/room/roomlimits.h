#pragma once
// The bounds of what a phone may cost the room: one place, beside the parser of its messages.
#include <cstddef>

struct RoomLimits {
    static constexpr int MaxPlayers = 100;
    static constexpr int MaxNameLength = 20;            // characters
    static constexpr std::size_t MaxMessageBytes = 512; // a phone's message, as received
    static constexpr int ProtocolVersion = 1;

    // Token buckets per address: a burst, then so many a second.
    int connectionBurst = 120;  // a class behind one router may share an address
    double connectionsPerSecond = 20;
    int messageBurst = 240;
    double messagesPerSecond = 60;
};
