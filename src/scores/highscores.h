#pragma once
// The high-score table lives in the labels of the high-score panel: the points of place i + 1
// are the text of lblPunkte(i), its name the text of lblName(i). There is no other copy, so
// what the panel shows is what is saved.
#include "highscoretable.h"
#include <QString>
#include <cstdint>
struct Elements;

class Highscores : public HighscoreTable {
public:
    Highscores(Elements& ui, QString scoreFile);
    // Start-up: the stored points and names of places 1 to 5, shown as stored.
    void load();
    // All ten values, after every finished game: the points of places 1 to 5, then the names.
    void SaveHighscores();

protected:
    HighscoreEntry place(int index) const override;
    void setPlace(int index, const HighscoreEntry& entry) override;

private:
    Elements& ui_;
    QString scoreFile_;
};
