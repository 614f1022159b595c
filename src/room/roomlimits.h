#pragma once
// The bounds of what a phone, or a page of another site, may cost the room: one place, beside
// the parser of its messages. Everything the room's server reads is bounded by these before it
// is kept, whatever its shape.
#include <cstddef>

struct RoomLimits {
    static constexpr int MaxPlayers = 300;              // an assembly hall
    static constexpr int MaxRounds = 400;               // a game's, as many as a set's questions
    static constexpr int MaxNameLength = 20;            // characters
    static constexpr std::size_t MaxMessageBytes = 512; // a phone's message, as received
    static constexpr int ProtocolVersion = 1;

    // HTTP: a request's line and headers together; the page needs no body at all (413).
    static constexpr int MaxHeaderBytes = 8192;
    // A connection's next request is read only once the answer before it has left the program.
    static constexpr int MaxRequestsInFlight = 1;
    // Requests on one kept-alive connection; the last is answered with "Connection: close".
    static constexpr int MaxRequestsPerConnection = 100;
    // A request must arrive whole within this time of its connection or of the answer before.
    static constexpr int RequestTimeoutMs = 5000;

    // Open connections, pages and sockets together: in all, and from one address. A whole hall
    // behind one router shares its address: 300 sockets and the pages of those loading it anew.
    static constexpr int MaxConnections = 800;
    static constexpr int MaxConnectionsPerAddress = 600;
    // New connections per address: a burst (the whole hall and its pages coming back after a
    // Wi-Fi drop), then so many a second.
    static constexpr int ConnectionBurst = 600;
    static constexpr double ConnectionsPerSecond = 40;
    // Addresses whose allowance is remembered; one whose allowance is full again is forgotten
    // first, one still being held back never (its newcomers wait instead).
    static constexpr int MaxAddresses = 4096;

    // WebSocket: every frame a phone sends (text, binary, ping, pong, close) takes one of its
    // connection's allowance; when none is left, the connection is not read until one is back.
    static constexpr int FrameBurst = 240;
    static constexpr double FramesPerSecond = 60;
    static constexpr int MaxFrameBytes = 1024; // a larger frame closes the connection (1009)
    // The room pings a quiet phone; one silent this long (a half-open connection) is closed.
    static constexpr int PingIntervalMs = 10000;
    static constexpr int SilenceTimeoutMs = 30000;
    // Every phone is pinged this often to measure its round trip for the fair clock.
    static constexpr int RoundTripPingMs = 2000;
    // What the room may have written to one connection that it has not taken yet: with all the
    // connections open, 100 MiB at most.
    static constexpr int MaxUnsentBytes = 128 * 1024;

    // Typed messages on their way from the server's thread to the room.
    static constexpr int MaxQueuedMessages = 1024;
};
