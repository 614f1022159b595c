#pragma once
// The first three of a class game on their steps: the first in the middle on the highest, the
// second left, the third right, each step with its place, each name above its step cut with "…"
// so its points always show beneath it. It takes (name, points, place) entries, best first, so a
// ranking of players and one of teams stand on it alike; equal points share a place and a height.
#include "element.h"
#include "namelabel.h"
#include <array>
#include <vector>

struct PodiumEntry {
    QString name;   // as typed
    QString points; // as shown: "1234,5"
    int place = 1;  // 1 to 3; equal points share it
};

class Podium : public Element {
    Q_OBJECT
public:
    explicit Podium(QWidget* parent);

    // The first three of `entries` stand on the steps; fewer leave steps empty.
    void setEntries(const std::vector<PodiumEntry>& entries);
    // The names on the steps, the first, second and third of the entries.
    const std::array<NameLabel*, 3>& names() const { return names_; }
    int places() const { return int(entries_.size()); }
    void rescale() override;

    // The steps' colours: gold, silver, bronze, each with dark figures on it.
    static QColor stepColour(int place);
    static QColor figureColour();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Where the step of the entry at `index` stands, in twips of the podium.
    QRectF stepTwips(int index) const;
    void placeNames();

    std::array<NameLabel*, 3> names_{};
    std::vector<PodiumEntry> entries_;
};
