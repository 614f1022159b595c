#pragma once
// The five best games as data: the points and the name of each place, as read from the score
// file or as entered, and written back whole after every finished game. The window's
// high-score panel shows them.
#include "highscoretable.h"
#include <QString>
#include <array>

class Highscores : public HighscoreTable {
public:
    explicit Highscores(QString scoreFile);
    // Start-up: the stored points and names of places 1 to 5, kept as stored.
    void load();
    // All ten values, after every finished game: the points of places 1 to 5, then the names.
    void SaveHighscores();
    // Index 0 is place 1.
    HighscoreEntry entry(int index) const { return places_.at(static_cast<std::size_t>(index)); }

protected:
    HighscoreEntry place(int index) const override { return entry(index); }
    void setPlace(int index, const HighscoreEntry& entry) override;

private:
    QString scoreFile_;
    std::array<HighscoreEntry, Places> places_;
};
