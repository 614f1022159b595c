#pragma once
// A line that holds a player's name among other words ("1. Anna – 120,5 Punkte"), made to fit
// one line of a box: the name gives way, cut with "…", and the words after it (the points) always
// show. Words that only describe it (a team, "Mehr Zeit") give way too, once the name is down to
// its first three letters. The name is set apart from the words around it (U+2068 … U+2069), so a right-to-left name
// never swaps places with its points, and the line reads left to right as the game's German does.
#include <QFontMetrics>
#include <QString>

struct NameLine {
    QString before; // "1. "
    QString name;   // as typed
    QString after;  // " – 120,5 Punkte"
    // Words between the name and the after that only describe it (" · Team Blau · Mehr Zeit"):
    // they give way too, cut with "…", once the name is down to its first letters.
    QString described = QString();

    // The words as a screen reader reads them and as a file keeps them: the name whole.
    QString whole() const { return before + name + described + after; }
    // What the box shows, `width` pixels wide in this font: the name cut to what is left.
    QString fitted(const QFontMetrics& metrics, int width) const;
    // The name set apart as one piece of its own direction.
    static QString isolated(const QString& name);
};
