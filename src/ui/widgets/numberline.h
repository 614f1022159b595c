#pragma once
// A Schätzfrage's verdict on the class's board: a line from the smallest to the largest number
// guessed, the right number marked on it with its tolerance shaded, every guess a dot (the
// closest ringed), and beneath the dots as many names with what each won as fit side by side.
// A screen reader hears every guess with its points.
#include "element.h"
#include <vector>

class NumberLine : public Element {
    Q_OBJECT
public:
    struct Guess {
        QString name;
        double value = 0;
        QString shown;   // "215,5 Meter"
        QString won;     // "60"
        bool closest = false;
        bool right = false; // within the tolerance
    };
    explicit NumberLine(QWidget* parent);

    // The right number, its band (right - band to right + band), its text, and the guesses.
    void setGuesses(double right, double band, const QString& rightShown, std::vector<Guess> guesses);
    const std::vector<Guess>& guesses() const { return guesses_; }

    // At most this many guesses are told one by one to a screen reader; the rest are counted.
    static constexpr int MaxTold = 30;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double xOf(double value, const QRectF& axis) const;
    void paintLabels(QPainter& p, const QRectF& axis);

    double right_ = 0;
    double band_ = 0;
    QString rightShown_;
    std::vector<Guess> guesses_;
    double low_ = 0;
    double high_ = 1;
};
