#pragma once
// The room's code and the players' tokens, from the system's random generator.
#include <QString>

namespace RoomCode {
// The characters of a room code: none that is read as another (no 0/O/Q/D, 1/I/L, 2/Z, 5/S,
// 8/B, U/V, 6/G).
inline constexpr char Alphabet[] = "ACEFHJKMNPRTWXY3479";
constexpr int Length = 6;

// A fresh code, never equal to `previous`.
QString make(const QString& previous = QString());
// 128 random bits as 32 lower-case hex digits; only the phone it is given to knows it.
QString token();
bool isCode(const QString& text);
bool isToken(const QString& text);
}
