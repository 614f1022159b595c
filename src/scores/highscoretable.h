#pragma once
// The rule by which a finished game enters the five best places. The places are reached through
// place() and setPlace(), so the table lives wherever its owner keeps it (the game keeps it in
// the labels of the high-score panel) and the rule needs no widget.
#include <QString>
#include <cstdint>

struct HighscoreEntry {
    QString points; // kept exactly as read or as entered ("0012" stays "0012")
    QString name;
};

class HighscoreTable {
public:
    static constexpr int Places = 5;

    virtual ~HighscoreTable() = default;

    // Puts the game into the table when its score reaches place 5: above every entry with the
    // same points, moving the lower places down. Otherwise nothing changes.
    void enter(const QString& name, std::int16_t gamePoints);
    // Moves places k to 4 down by one (k from 1 to 5), which leaves place k free.
    void shiftDown(int k);

    // Points are compared as numbers by the locale's rules. A text that does not read as a
    // finite number (an empty one included) counts as 0; it is still shown and kept as written.
    static double pointsValue(const QString& points);

    // The place (1 to 5) the last game entered took, or 0 when it stayed out of the table.
    int enteredPlace() const { return enteredPlace_; }

protected:
    // Index 0 is place 1.
    virtual HighscoreEntry place(int index) const = 0;
    virtual void setPlace(int index, const HighscoreEntry& entry) = 0;

private:
    int enteredPlace_ = 0;
    double points(int index) const { return pointsValue(place(index).points); }
};
