#pragma once
// Whether a file is a complete RIFF wave: its header, its format and all of the data it announces
// are there. The player's decoder waits for missing bytes of a cut-off file forever, and while it
// waits no other player can be done away with; so a file must pass this look before it is loaded.
// Which sample formats are playable is left to the decoder, which reports those it refuses.
#include <QString>

bool isWholeWave(const QString& path);
