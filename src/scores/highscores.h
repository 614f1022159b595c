#pragma once
// The five best games as data: the points and the name of each place, as the score file holds
// them, with this window's finished games entered. Other copies of the game may enter games into
// the same file at any time, so the table is read afresh whenever it is shown and whenever a
// game is entered, and a game is entered against the file as it is at that moment.
#include "highscoretable.h"
#include "profilewriter.h"
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Highscores : public HighscoreTable {
public:
    explicit Highscores(QString scoreFile);
    // The table as the file holds it now, with this window's games that the file could not take
    // entered in it. A file that cannot be read leaves the table as it was.
    void load();
    // The end of a game: under the score file's lock, the table is read afresh, the game entered
    // and all ten values written in one write. A game the file cannot take stays in this
    // window's table and is offered to the file again with the next one.
    void record(const QString& name, std::int16_t points);
    // Index 0 is place 1.
    HighscoreEntry entry(int index) const { return places_.at(static_cast<std::size_t>(index)); }

protected:
    HighscoreEntry place(int index) const override { return entry(index); }
    void setPlace(int index, const HighscoreEntry& entry) override;

private:
    struct Game {
        QString name;
        std::int16_t points;
    };
    void takeFrom(QByteArrayView scoreFileText);
    void enterUnsaved();
    ProfileValues tableValues() const;

    QString scoreFile_;
    std::array<HighscoreEntry, Places> places_;
    std::vector<Game> unsaved_;
};
