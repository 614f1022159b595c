#pragma once
// Which tenth a phone's answer counts at, so that the network does not decide: an answer is
// timed from the moment the question reached that phone to the moment it was given there, both
// by the computer's clock. The question reached the phone one way after it was sent, and the
// answer left it one way before it arrived, a way being half the phone's usual round trip (the
// median the server measures with its pings). So the round trip is taken off the time between
// sending and arrival, but at most 500 ms, so that no phone, however slow its network, or
// however it holds back its pongs, gains more than that. The phone's own clock is never asked.
//
// The phone also says when the question stood on its screen ("shown"). Only the moment that
// message arrived counts, never a time in it: the answer came at least that long after the
// question was shown, so the counted time is never less than the time between "shown" and the
// answer arriving. A phone that pretends a slow network by holding back its pongs gains nothing
// once it has said "shown"; one that never says it gains at most the 500 ms.
//
// The counted time falls into a tenth as the board's clock shows it, counted down to a whole
// tenth: answers in the same tenth win the same points, and answers less than a tenth apart
// differ by one tenth's points at most, whatever each one's network.
#include <QtGlobal>
#include <optional>

namespace FairClock {

constexpr int MaxTakenOffMs = 500;

struct Answer {
    qint64 sinceSentMs = 0;  // from sending the question to the answer's arrival, pauses left out
    int roundTripMs = -1;    // the phone's usual round trip; -1 while none was measured
    std::optional<qint64> sinceShownMs; // from the "shown" message's arrival to the answer's
};

// Milliseconds the answer counts at, 0 to sinceSentMs.
qint64 countedMs(const Answer& answer);
// The tenth it counts at: countedMs in whole tenths, counted down.
int countedTenth(const Answer& answer);

} // namespace FairClock
