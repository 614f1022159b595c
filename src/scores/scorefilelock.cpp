/*
 * Sets the stale time before trying for the lock, and later releases only a lock it got.
 */
#include "scorefilelock.h"

ScoreFileLock::ScoreFileLock(const QString& scoreFile, std::chrono::milliseconds wait) : lock_(path(scoreFile))
{
    lock_.setStaleLockTime(StaleAfter);
    held_ = lock_.tryLock(wait);
}

ScoreFileLock::~ScoreFileLock()
{
    if (held_)
        lock_.unlock();
}
