#pragma once
// Beneath the list of rounds: what a row has no room for. For the chosen round, all four
// answers where the board showed them, the right one with a tick and a wrong one given with a
// cross, as on the play screen, and the two a joker took away, struck out and named. Before a
// round is chosen it says how to choose one.
#include "element.h"
#include "roundrecord.h"
#include "wrappedtext.h"
#include <array>
#include <optional>

class ReviewDetails : public Element {
    Q_OBJECT
public:
    explicit ReviewDetails(QWidget* parent);
    void showRound(const std::optional<RoundRecord>& round);

    // The texts as shown: the round, what became of it, and the four answers by their place
    // on the board (top left, top right, bottom left, bottom right).
    QString caption() const { return caption_; }
    QString note() const { return note_; }
    std::array<QString, 4> answersByPlace() const;
    bool removedAt(int place) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal lineHeight() const;
    QRectF placeRect(int place) const;
    int answerAt(int place) const; // 0 is A
    void paintAnswer(QPainter& p, int place);
    QString spokenText() const;

    std::optional<RoundRecord> round_;
    QString caption_, note_;
    WrappedText captionText_, noteText_;
    std::array<WrappedText, 4> answerTexts_;
};
