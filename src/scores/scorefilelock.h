#pragma once
// Keeps other copies of the game out of the score file while this one reads, changes and writes
// it, so that two games that end at once both reach the table. The lock is a file beside the
// score file. A lock left by a game that was killed is taken over at once (its process is gone)
// or, should that not be known, once it is older than any write takes. When the lock cannot be
// had within the wait (another game hangs holding it, or the folder cannot be written), the
// caller goes on without it: a game is never held up for long, nor dropped.
#include <QLockFile>
#include <QString>
#include <chrono>

class ScoreFileLock {
public:
    static constexpr std::chrono::milliseconds Wait{2000};
    static constexpr std::chrono::milliseconds StaleAfter{10000};

    explicit ScoreFileLock(const QString& scoreFile, std::chrono::milliseconds wait = Wait);
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    bool held() const { return held_; }
    static QString path(const QString& scoreFile) { return scoreFile + QStringLiteral(".lock"); }

private:
    QLockFile lock_;
    bool held_ = false;
};
