#pragma once
// The class room written down after every round, so that a game whose computer went down (a
// crash, the laptop's lid, a power cut) goes on where it was: the room's code and port, the
// rounds drawn with their layouts and bands of points, how many were judged, and every seat with its player's name,
// points, jokers and answers and the SHA-256 hash of its token (never the token itself, which
// only the phone knows). What was under way in the round that was open is not kept: that round
// is played again.
//
// The record comes back from a file anybody may have edited: read() takes it whole or not at
// all, with a reason, and its size bounds what reading it costs.
#include "classrules.h"
#include "roomtypes.h"
#include "roster.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

struct RoomRecord {
    // A record larger than this is no room of ours: refused unread.
    static constexpr qsizetype MaxBytes = 8 * 1024 * 1024;

    QString code;
    int port = 0;
    int roundsJudged = 0;              // the rounds whose verdict was given, 0 to all of them
    std::vector<ClassQuestion> rounds; // every round drawn, round 1 first
    std::vector<Roster::Seat> seats;   // in the order they joined
    QStringList bannedKeys;            // names kept out of the room, by RoomName::key
    int lastSeat = 0;                  // the highest seat ever given
    ClassRules::Scoring scoring = ClassRules::Scoring::FastAndRight; // the lobby's choice
    std::vector<RoomTeam> teams;       // none, or 2 to 6 as the lobby chose them; each seat's team in its player

    // The round the game goes on with (played again when it was open); after the last verdict,
    // the last round, from whose verdict the end comes.
    int nextRound() const { return std::min(roundsJudged + 1, int(rounds.size())); }
    // The set the rounds came from; empty for Kolibrix's own.
    QString questionSet() const;

    QByteArray write() const;
    // The record in `bytes`, or none with `why` set (in German, for the log and the tests).
    static std::optional<RoomRecord> read(const QByteArray& bytes, QString* why = nullptr);
};
