#pragma once
// The high-score table lives in the labels of the high-score panel: lblPunkte(i) and lblName(i).
#include <QString>
#include <cstdint>
struct Elements;

class Highscores {
public:
    Highscores(Elements& ui, QString scoreFile);
    // Start-up: the stored points and names of places 1 to 5, shown as stored.
    void load();
    void EnterHighscore(const QString& PlayerName, std::int16_t PlayerScore);
    void ShiftHighscores(std::int16_t k);
    void SaveHighscores();

private:
    Elements& ui_;
    QString scoreFile_;
    std::int16_t PlaceIndex = 0;
};
