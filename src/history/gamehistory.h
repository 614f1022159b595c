#pragma once
// The history of every finished game, kept in one SQLite file beside the score file. It stores
// each game whole or not at all, lists past games with their rounds, knows how often each
// question has been asked (for the fresh-first draw) and can be cleared. It never stops the
// game: a file that cannot be kept leaves every call harmless and problem() says so.
#include "historyfile.h"
#include "playedgame.h"
#include "questionsasked.h"
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class GameHistory : public QuestionsAsked {
public:
    static inline const QString FileName = QStringLiteral("kolibrix-verlauf.sqlite");
    // The history's path for the score file at scoreFile: the same folder.
    static QString besideScoreFile(const QString& scoreFile);

    // The file is opened when first needed, not here: the window shows before it is touched.
    explicit GameHistory(const QString& path);

    HistoryFile::State open() { return file_.open(); }
    // Stores a finished game in one transaction; false when it could not be stored.
    bool store(const PlayedGame& game);
    // Past games, the newest first: all, or those of one player.
    std::vector<GameSummary> games(const QString& player = QString());
    // A past game's rounds, in order, with their questions and answers from the bank.
    std::vector<RoundRecord> rounds(qint64 gameId);
    // The names that have played, in alphabetical order.
    QStringList players();
    // "Verlauf löschen": every game goes; the high-score table is another file and stays.
    bool clear();

    // One line for the player on why the history is not kept, empty while it is.
    QString problem();
    // Where a damaged file was put when this one was started afresh, else empty.
    QString setAside() const { return file_.setAside(); }
    // The connection for reading, or none when the file could not be opened.
    QSqlDatabase* reading();

    std::optional<std::vector<int>> timesAsked(int first, int last) override;

private:
    bool writing();
    bool countNewGames();
    bool insertRounds(qint64 gameId, const std::vector<RoundRecord>& rounds);

    HistoryFile file_;
    bool lastWriteFailed_ = false;
    std::array<int, 401> timesAsked_{}; // by question number; 0 is unused
    qint64 countedUpTo_ = 0;            // the games up to this id are in timesAsked_
};
