#pragma once
// The history of every finished game, kept in one SQLite file beside the score file. It stores
// each game whole or not at all, with its questions as they were shown; lists past games with
// their rounds; knows how often each question has been asked (for the fresh-first draw); keeps
// each set's five best games and the player's choices for the next start; and can be cleared.
// It never stops the game: a file that cannot be kept leaves every call harmless and problem()
// says so. Kolibrix's own high-score table is the score file's, never this one's.
#include "askedcounts.h"
#include "classgame.h"
#include "historyfile.h"
#include "playedgame.h"
#include "questionboxes.h"
#include "questionchoice.h"
#include "questionsasked.h"
#include "sethighscoretable.h"
#include <QStringList>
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
    // Stores a finished game in one transaction; false when it could not be stored. A game with
    // a set enters that set's table in the same transaction (see enteredPlace()).
    bool store(const PlayedGame& game);
    // The place (1 to 5) the last game stored took in its set's table; 0 when it stayed out,
    // was played with Kolibrix's own questions or was not stored.
    int enteredPlace() const { return enteredPlace_; }

    // Stores a whole Klassenquiz in one transaction: no player's figures, no asked counts, no
    // box and no high-score table see it. False when it is not whole or could not be stored.
    bool storeClassGame(const ClassGame& game);
    // A stored class game with every player's answers; none when it is not there.
    std::optional<ClassGame> classGame(qint64 id);

    // The open class room, written down after every round in one transaction; false when it
    // could not be kept (the game goes on all the same).
    bool storeClassRoom(const QByteArray& record);
    // The class room kept when the game ended without closing it (its bytes only when at most
    // `maxBytes`, else empty); none when there is none.
    std::optional<QByteArray> classRoom(qint64 maxBytes);
    // The room closed as it should: nothing of it is kept.
    bool clearClassRoom();

    // Past games, the newest first: all, or those of one player, and of the chosen questions.
    // Class games are among them, of the chosen questions, while no single player is chosen:
    // a class game is no game of one player.
    std::vector<GameSummary> games(const QString& player = QString(), const QuestionChoice& questions = {});
    // A past game's rounds, in order, with their questions and answers as they were shown.
    std::vector<RoundRecord> rounds(qint64 gameId);
    // The names that have played a single game, in alphabetical order.
    QStringList players();
    // The sets that games were played with, in alphabetical order, removed sets included.
    QStringList playedSets();
    // "Verlauf löschen": every game goes, the class games with their players' names and answers,
    // and every question's box with them (what was learnt
    // is learnt from the games); the high-score tables (the score file's and the sets') and the
    // player's choices stay.
    bool clear();

    // The questions' boxes for "Üben"; none when the history cannot be read. A stored game
    // moves the boxes of its rounds' questions in its own transaction.
    std::optional<QuestionBoxes> boxes();
    // One answer in a practice moves its question's box: its own small write, no game, no
    // high-score table. False when it could not be kept.
    bool storePracticeAnswer(const Question& question, bool right);

    // A set's five places, place 1 first; "0" and "No Name" where no game stands.
    SetHighscoreTable::Entries highscores(const QString& set);

    // A choice of the player's kept for the next start, or `fallback` when none is kept.
    QString setting(const QString& key, const QString& fallback = QString());
    // Keeps a choice; false when it could not be kept.
    bool setSetting(const QString& key, const QString& value);

    // One line for the player on why the history is not kept, empty while it is.
    QString problem();
    // Where a damaged file was put when this one was started afresh, else empty.
    QString setAside() const { return file_.setAside(); }
    // The connection for reading, or none when the file could not be opened.
    QSqlDatabase* reading();

    std::optional<std::vector<int>> timesAsked(int first, int last) override;
    std::optional<std::vector<int>> timesAskedInSet(const QString& set, const QStringList& questions) override;

private:
    bool writing();
    bool counted();
    bool insertGame(const PlayedGame& game);
    bool insertRounds(qint64 gameId, const std::vector<RoundRecord>& rounds);
    bool enterSetTable(const PlayedGame& game);

    HistoryFile file_;
    bool lastWriteFailed_ = false;
    int enteredPlace_ = 0;
    AskedCounts asked_;
};
