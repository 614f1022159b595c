/*
 * Shows one round of a finished game in words at the left and its four answers in a two by two
 * grid at the right. showRound() and showClassRound() set the round, the caption and the note,
 * then renew the accessible name and ask for a repaint; painting works from that stored state.
 * tally_ is set only together with round_, and its presence switches texts and crosses to the
 * class's counts. Answers are numbered as the round keeps them, with 0 the right one, while places
 * are numbered as on the board; answerAt() leads from place to answer.
 */
#include "reviewdetails.h"
#include "answerorders.h"
#include "artwork.h"
#include "colours.h"
#include "label.h"
#include "reviewrow.h"
#include "reviewwords.h"
#include <QPainter>

namespace {
const QColor GoneColour(128, 128, 128);
const QColor GoneFieldColour(24, 24, 24);
constexpr qreal DetailLineShare = 210.0 / 9135.0; // as in the list above
constexpr qreal AnswersLeft = 0.32;         // the answers take the right part, the words the left

QString verdict(const RoundRecord& r)
{
    // Asked before right(), so that a round without an answer is told as timed out and not as
    // right or wrong.
    if (r.timedOut())
        return QStringLiteral("Keine Antwort: die Zeit ist abgelaufen.");
    return r.right() ? QStringLiteral("Richtig beantwortet.") : QStringLiteral("Falsch beantwortet.");
}
}

ReviewDetails::ReviewDetails(QWidget* parent) : Element(parent)
{
    showRound(std::nullopt);
}

void ReviewDetails::showClassRound(const ClassRoundTally& tally)
{
    // The tally's round is kept in round_ as well, so that places, texts and removed answers are
    // found the same way as for a single game.
    round_ = tally.round;
    tally_ = tally;
    caption_ = QStringLiteral("Runde %1 · %2").arg(tally.round.round).arg(tally.round.category);
    note_ = QStringLiteral("%1 von %2 richtig.").arg(tally.right()).arg(tally.played);
    if (const QString guessed = ReviewWords::guesses(tally.round, tally.guesses); !guessed.isEmpty())
        note_ += QLatin1Char(' ') + guessed;
    // Those who played but did not answer: with 20 played and 18 answered the note ends in "2 ohne
    // Antwort."; at 0 nothing is added.
    if (const int none = tally.played - tally.answered(); none > 0)
        note_ += none == 1 ? QStringLiteral(" 1 ohne Antwort.") : QStringLiteral(" %1 ohne Antwort.").arg(none);
    setAccessibleName(spokenText());
    update();
}

// "Paris · 12" in a class game's round: the answer and how many chose it.
QString ReviewDetails::answerText(int answer) const
{
    const QString& text = round_->answers[std::size_t(answer)];
    return tally_ ? QStringLiteral("%1 · %2").arg(text).arg(tally_->counts[std::size_t(answer)]) : text;
}

// The player's wrong answer; in a class game, a wrong one more chose than the right one.
bool ReviewDetails::crossed(int answer) const
{
    if (answer == 0)
        return false;
    // Strictly more: with 7 right, a wrong answer chosen 8 times is crossed and one chosen 7 times
    // is not. More than one answer can be crossed in a round.
    if (tally_)
        return tally_->counts[std::size_t(answer)] > tally_->right();
    return round_->chosen == answer;
}

void ReviewDetails::showRound(const std::optional<RoundRecord>& round)
{
    round_ = round;
    // A tally left from a class game would put its counts on this round's answers.
    tally_.reset();
    if (round_) {
        caption_ = QStringLiteral("Runde %1 · %2").arg(round_->round).arg(round_->category);
        note_ = verdict(*round_);
        if (round_->guess)
            note_ += QStringLiteral(" Geschätzt: %1.").arg(ReviewWords::chosen(*round_));
        if (round_->jokerUsed)
            note_ += QStringLiteral(" Der Joker nahm %1 weg.").arg(ReviewWords::removedAnswers(*round_));
    } else {
        caption_ = QStringLiteral("Alle vier Antworten");
        note_ = QStringLiteral("Wähle eine Runde mit den Pfeiltasten oder einem Klick.");
    }
    // Comes after caption, note and round are set, since spokenText() reads all three.
    setAccessibleName(spokenText());
    update();
}

// Where answer A to D stood on the board; a round kept without its board keeps A to D in order.
int ReviewDetails::answerAt(int place) const
{
    if (!round_ || round_->layout < 1 || round_->layout > AnswerOrders::Count)
        return place;
    // slotOf() gives the place of an answer, so the way back is found by trying the four answers.
    for (int answer = 0; answer < 4; ++answer)
        if (AnswerOrders::slotOf(round_->layout, answer) == place)
            return answer;
    return place;
}

std::array<QString, 4> ReviewDetails::answersByPlace() const
{
    std::array<QString, 4> shown;
    // Without a round the four texts stay empty.
    if (round_)
        for (int place = 0; place < 4; ++place)
            shown[std::size_t(place)] = answerText(answerAt(place));
    return shown;
}

bool ReviewDetails::removedAt(int place) const { return round_ && round_->removed[std::size_t(answerAt(place))]; }

qreal ReviewDetails::lineHeight() const { return width() * DetailLineShare; }

QRectF ReviewDetails::placeRect(int place) const
{
    const qreal line = lineHeight();
    const qreal left = width() * AnswersLeft;
    // Two columns and a gap of 0.3 lines fill what is left of the width. At a width of 870 a line
    // is 20, so the answers start at 278.4 and each field is 292.8 by 30; place 3 then stands at
    // 577.2, 42 and ends at the right edge.
    const qreal w = (width() - left - line * 0.3) / 2;
    const qreal h = line * 1.5;
    return QRectF(left + (place % 2) * (w + line * 0.3), line * 0.3 + (place / 2) * (h + line * 0.3), w, h);
}

// Needs a round: round_ is read without a check, and paintEvent() returns before coming here when
// there is none.
void ReviewDetails::paintAnswer(QPainter& p, int place)
{
    const qreal line = lineHeight();
    const QRectF box = placeRect(place);
    const int answer = answerAt(place);
    const bool gone = round_->removed[std::size_t(answer)];
    // The bold font marks the player's own answer; in a class round the counts speak instead.
    const bool given = !tally_ && round_->chosen == answer;
    p.fillRect(box, gone ? GoneFieldColour : Colours::FieldGrey);
    p.setPen(QPen(gone ? GoneColour : Colours::Orange, std::max(1.0, line / 14)));
    p.drawRect(box);
    QFont font = ReviewRow::lineFont(this->font(), line, given);
    font.setStrikeOut(gone);
    // Room for the mark on both sides keeps the answer centred in its field, as on the board.
    const QRectF room = box.adjusted(line, 0, -line, 0);
    WrappedText& text = answerTexts_[std::size_t(place)];
    // The height the wrapped text takes is known once it is laid out, and centres it in the field.
    const qreal h = text.layOut(answerText(answer), font, room.width(), Qt::AlignHCenter);
    p.setPen(gone ? GoneColour : answer == 0 ? Colours::RightAnswer : Qt::white);
    text.draw(p, QPointF(room.left(), box.center().y() - h / 2));
    // The right answer always goes on to its tick, chosen or not; a wrong one goes on only when
    // crossed.
    if (answer != 0 && !crossed(answer))
        return;
    // The mark and its distance from the edge take 0.9 of a line, within the one line kept free
    // beside the text.
    const qreal side = line * 0.75;
    const QRectF mark(box.right() - line * 0.15 - side, box.center().y() - side / 2, side, side);
    p.drawPixmap(mark.topLeft(), Artwork::pixmap(answer == 0 ? Picture::TickMark : Picture::CrossMark, mark.size().toSize(), devicePixelRatioF()));
}

void ReviewDetails::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal line = lineHeight();
    p.setPen(QPen(Colours::Orange, std::max(1.0, line / 14)));
    p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    const qreal wordsWidth = width() * (AnswersLeft - 0.02);
    const qreal top = line * 0.3;
    p.setPen(Colours::Orange);
    // The caption may wrap, so its laid out height decides where the note begins.
    const qreal captionHeight = captionText_.layOut(caption_, ReviewRow::lineFont(font(), line, true), wordsWidth, Qt::AlignLeft);
    captionText_.draw(p, QPointF(0, top));
    p.setPen(Colours::Figures);
    noteText_.layOut(note_, ReviewRow::lineFont(font(), line), wordsWidth, Qt::AlignLeft);
    noteText_.draw(p, QPointF(0, top + captionHeight));
    if (!round_)
        return;
    for (int place = 0; place < 4; ++place)
        paintAnswer(p, place);
}

QString ReviewDetails::spokenText() const
{
    QString s = caption_ + QStringLiteral(". ") + note_;
    if (!round_)
        return s;
    QStringList answers;
    for (int place = 0; place < 4; ++place) {
        const int answer = answerAt(place);
        // The spoken text goes by place as the fields do, and puts into words what colour, marks
        // and strike-out show: the right answer, the player's own and those the joker took.
        QString a = tally_ ? QStringLiteral("%1, %2-mal gewählt").arg(round_->answers[std::size_t(answer)])
                                .arg(tally_->counts[std::size_t(answer)])
                           : round_->answers[std::size_t(answer)];
        if (answer == 0)
            a += QStringLiteral(", richtig");
        else if (!tally_ && round_->chosen == answer)
            a += QStringLiteral(", deine Antwort");
        if (round_->removed[std::size_t(answer)])
            a += QStringLiteral(", vom Joker weggenommen");
        answers << a;
    }
    return s + QStringLiteral(" Die Antworten: ") + answers.join(QStringLiteral("; ")) + QLatin1Char('.');
}
