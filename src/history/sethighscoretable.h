#pragma once
// The five best games of one set, kept in the history file: read whole, changed by the rule of
// Kolibrix's own table, written whole. Places never taken read as Kolibrix's fresh table does:
// "0" and "No Name".
#include "highscoretable.h"
#include <QSqlDatabase>
#include <array>
#include <optional>

class SetHighscoreTable : public HighscoreTable {
public:
    using Entries = std::array<HighscoreEntry, HighscoreTable::Places>;

    // The set's table as the file holds it; none when it could not be read.
    static std::optional<SetHighscoreTable> read(QSqlDatabase& db, const QString& set);
    // Writes all five places, in the caller's transaction.
    bool write(QSqlDatabase& db) const;

    const Entries& places() const { return places_; }
    // A table no game has entered yet.
    static Entries freshPlaces();

protected:
    HighscoreEntry place(int index) const override { return places_[std::size_t(index)]; }
    void setPlace(int index, const HighscoreEntry& entry) override { places_[std::size_t(index)] = entry; }

private:
    explicit SetHighscoreTable(QString set);

    QString set_;
    Entries places_;
};
