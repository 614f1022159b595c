/*
 * Copies the table by place: place i fills points[i] and names[i], so the panel needs
 * Highscores::Places labels of both kinds.
 */
#include "highscorepanel.h"

void showHighscores(HighscoreScreen& panel, const Highscores& highscores)
{
    for (int i = 0; i < Highscores::Places; ++i) {
        const HighscoreEntry entry = highscores.entry(i);
        panel.points[static_cast<std::size_t>(i)]->setCaption(entry.points);
        panel.names[static_cast<std::size_t>(i)]->setCaption(entry.name);
    }
}
