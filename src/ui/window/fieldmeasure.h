#pragma once
// Whether a text fits one field of the play screen, as its label lays it out: the label's font,
// box and flags at window size, wrapped at its width, plain text. Shaping a text exactly costs a
// few microseconds, too much for a set of 5,000 questions; most texts are far from the edge,
// and a sum of cached letter widths says so safely. Only a text near the edge is shaped.
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

class Label;

class FieldMeasure {
public:
    explicit FieldMeasure(Label* label);

    bool fits(const QString& text) const;
    // Shaped and wrapped exactly as the label draws it.
    bool fitsExactly(const QString& text) const;

private:
    std::optional<bool> surelyFits(const QString& text) const;

    QFont font_;
    int width_ = 0;
    int height_ = 0;
    int flags_ = 0;
    int lines_ = 0;                // how many lines the box holds
    std::vector<double> advances_; // the width of each letter up to U+017F
};
