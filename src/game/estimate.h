#pragma once
// A Schätzfrage's right number with its unit and tolerance, and the arithmetic of a guess: the
// number read from what a player typed, whether it is right, and how close it came.
#include <QString>
#include <optional>
#include <variant>

struct Estimate {
    double right = 0;       // the right number
    QString unit;           // "Meter"; may be empty
    double tolerance = 10;  // in per cent of the right number, 0 to 100

    static constexpr double DefaultTolerance = 10;
    // What a player may type at most: longer is refused unread.
    static constexpr int MaxTypedLength = 40;
    // Numbers beyond this are refused: they could not be shown or compared.
    static constexpr double MaxMagnitude = 1e15;

    // The distance within which a guess is right: the tolerance's share of the right number,
    // of 1 when the right number is 0.
    double band() const;
    bool isRight(double guess) const;
    // The share of the round's points a guess wins (0 to 1), when the closest guess of the round
    // was `closest` away: the closest wins all; otherwise
    //     1 - max(0, |guess - right| - band) / scale, at least 0,
    // with scale the right number's size (1 when it is 0): within the tolerance wins all,
    // beyond it a guess loses its points evenly, all of them once it is off by the right number
    // itself beyond the tolerance.
    double closeness(double guess, double closest) const;
    // The number as the board shows it, German: "157", "3,5", "1.234.567,25 Meter".
    QString shown(double number) const;
    static QString numberText(double number);
};

namespace EstimateNumber {
// A number as a player or a set writes it: "157", "3,5" and "3.5", "1.234,5", "1 234", with the
// unit behind it or not. A single dot before three digits groups them, as in German: "1.000" is a
// thousand, "0.125" and "1.25" are decimals ("157 m" when the unit is "m", "157 Meter"). Either the number or the
// reason it was refused, in the player's words.
std::variant<double, QString> read(QStringView typed, const QString& unit = {});
}
