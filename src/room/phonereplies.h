#pragma once
// What the room says to a phone: small JSON objects with the version, built in one place. The
// phone's page shows every text of them as text (textContent), never as markup.
#include "roomtypes.h"
#include <QByteArray>
#include <QString>

namespace PhoneReplies {
QByteArray welcome(const QString& token, const QString& name);
QByteArray refused(const QString& reason);
// An answer or a joker the room did not take, and why: the phone shows it and lets the player tap again.
QByteArray notTaken(const QString& reason);
// The tab a seat left for another tab or device: it tries no more.
QByteArray moved();
// A pupil on another device who typed the name of their seat: the host is asked.
QByteArray askedHost(const QString& name);
QByteArray lobby(int players);
QByteArray wait(); // "Gleich geht's weiter": between rounds
// Joined while a round runs: its number and category, and "Du spielst ab der nächsten Runde mit."
QByteArray nextRound(int round, int rounds, const QString& category);
// A round as the phone shows it: the answers in the board's places (slot 0 top left, 1 top
// right, 2 bottom left, 3 bottom right), never which one is right.
struct RoundOf {
    int round = 1;     // 1 to `of`
    int of = 1;        // the game's rounds
    bool clock = true; // false: "Ohne Uhr", the phone shows no countdown
};
QByteArray round(RoundOf round, const ClassQuestion& question, int tenthsLeft, bool paused,
                 const RoomPlayer& player);
// Where the phone fetches the running round's picture and its words.
QByteArray picture(const QString& path, const QString& text);
QByteArray clock(int tenthsLeft);
QByteArray paused(bool paused, int tenthsLeft);
QByteArray joker(int side, const std::array<bool, 4>& removedSlots);
QByteArray taken(int slot);
// A Schätzfrage's number the room took, as it reads it: "157,5 Meter".
QByteArray guessTaken(const QString& shown);
struct Standing {
    int points = 0; // tenths
    int place = 1;
    int of = 1;
};
QByteArray verdict(int round, const ClassQuestion& question, const PlayerRound& result, Standing standing);
// The end as the phone shows it: the place, the points, the right answers of the rounds played,
// and the bonus for jokers left.
QByteArray end(Standing standing, const RoomPlayer& player);
QByteArray removed();
QByteArray closed();

// The slot of each answer A..D, and the answers' removal by slot.
int slotOf(const ClassQuestion& question, int answer);
int answerAt(const ClassQuestion& question, int slot);
}
