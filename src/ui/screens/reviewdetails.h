#pragma once
// Beneath the list of rounds: what a row has no room for. For the chosen round, all four
// answers where the board showed them, the right one with a tick and a wrong one given with a
// cross, as on the play screen, and the two a joker took away, struck out and named. Before a
// round is chosen it says how to choose one. For a class game's round, each answer shows how
// many chose it; a wrong one that more chose than the right one has a cross.
#include "element.h"
#include "classgame.h"
#include "roundrecord.h"
#include "wrappedtext.h"
#include <array>
#include <optional>

class ReviewDetails : public Element {
    Q_OBJECT
public:
    explicit ReviewDetails(QWidget* parent);
    void showRound(const std::optional<RoundRecord>& round);
    void showClassRound(const ClassRoundTally& tally);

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
    QString answerText(int answer) const;
    bool crossed(int answer) const;
    void paintAnswer(QPainter& p, int place);
    QString spokenText() const;

    std::optional<RoundRecord> round_;
    std::optional<ClassRoundTally> tally_; // a class game's round
    QString caption_, note_;
    WrappedText captionText_, noteText_;
    std::array<WrappedText, 4> answerTexts_;
};
