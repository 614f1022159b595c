#pragma once
// A Schätzfrage's number typed on the board: the box is emptied and focused for each question,
// Enter reads what was typed (German comma or dot, the unit typed or not), and a number goes to
// whoever asks the question; anything else is refused on the line under the box, and a screen
// reader hears why.
#include "elements.h"
#include "estimate.h"
#include <QObject>

class EstimateEntry : public QObject {
    Q_OBJECT
public:
    explicit EstimateEntry(EstimateScreen& parts, Notice& notice);

    // A new Schätzfrage: the box empty, its unit beside it, the note as it first reads.
    void prepare(const Estimate& estimate);
    // The box takes the keys: typing goes into it, Enter reads it.
    void focus();
    // The guess as the board shows it beside the right number: "Geschätzt: 140 Meter".
    QString guessText(double guess) const;

    static const QString HowTo;

signals:
    void guessed(double guess);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();

    EstimateScreen& parts_;
    Notice& notice_;
    Estimate estimate_;
};
