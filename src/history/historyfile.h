#pragma once
// The connection to the history file, opened once: a damaged file is set aside under a dated
// name and a new one started; a file of a newer game is opened for reading only; a folder that
// cannot be written leaves no connection at all. Nothing here ever ends the game.
#include <QSqlDatabase>
#include <QString>

class HistoryFile {
public:
    enum class State {
        Closed,      // not opened yet
        Writable,    // games can be stored
        ReadOnly,    // a newer game's file: read, never written
        Unavailable, // cannot be opened here
    };

    explicit HistoryFile(QString path);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    // Opens the file on the first call; later calls return what the first found.
    State open();
    State state() const { return state_; }
    const QString& path() const { return path_; }
    // The connection; valid while the state is Writable or ReadOnly.
    QSqlDatabase& database() { return db_; }
    // Where a damaged file was put, empty when none was.
    const QString& setAside() const { return setAside_; }

    // How long a write waits for another copy of the game that is writing, in milliseconds:
    // long enough for its game to go in, short enough that a game's end never hangs.
    static constexpr int BusyTimeout = 2000;

private:
    enum class Attempt { Done, Damaged, Failed };
    Attempt attempt();
    Attempt prepare(int version);
    bool connect();
    void disconnect();
    bool putAside();

    QString path_;
    QString connection_;
    QSqlDatabase db_;
    State state_ = State::Closed;
    QString setAside_;
};
