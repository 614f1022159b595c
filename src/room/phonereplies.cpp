/*
 * Builds the room's JSON replies from typed values; each builder passes its fields to message(),
 * which adds version and type. The functions keep no state and send nothing themselves. Answers
 * have two numberings here: the question's own, in which answer 0 is the right one, and the slots
 * the phone sees. slotOf and answerAt translate between them, and whatever names a place to the
 * phone has to be a slot. Points are held in tenths and go out as display text.
 */
#include "phonereplies.h"
#include "answerorders.h"
#include "roomlimits.h"
#include "tenths.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace PhoneReplies {
namespace {

// insert replaces a key that is already there, so version and type come from here even if a
// caller's fields held them.
QByteArray message(const char* type, QJsonObject fields = {})
{
    fields.insert("v", RoomLimits::ProtocolVersion);
    fields.insert("type", QLatin1String(type));
    return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

// Takes flags by answer and gives slots, in the order of the answers and so not necessarily
// sorted: with answers 1 and 3 flagged, lying at slots 2 and 0, the result is [2,0].
QJsonArray slotsOf(const ClassQuestion& q, const std::array<bool, 4>& byAnswer)
{
    QJsonArray places;
    for (int a = 0; a < 4; ++a)
        if (byAnswer[std::size_t(a)])
            places.append(slotOf(q, a));
    return places;
}

// The phone shows a question by its kind: four answers, two, or a number field.
QString kindName(QuestionKind kind)
{
    // Without a default label a compiler can warn when a new kind has no case here; Choice leaves
    // the switch for the return below.
    switch (kind) {
    case QuestionKind::TrueFalse: return QStringLiteral("truefalse");
    case QuestionKind::Estimate: return QStringLiteral("estimate");
    case QuestionKind::Choice: break;
    }
    return QStringLiteral("choice");
}

} // namespace

int slotOf(const ClassQuestion& question, int answer) { return AnswerOrders::slotOf(question.layout, answer); }

// The inverse of slotOf, found by trying all four answers: if answer 1 lies at slot 2, slot 2
// gives 1. A slot that no answer holds gives 0, which is also a real answer, so callers must keep
// to 0 to 3.
int answerAt(const ClassQuestion& question, int slot)
{
    for (int a = 0; a < 4; ++a)
        if (slotOf(question, a) == slot)
            return a;
    return 0;
}

QByteArray welcome(const QString& token, const QString& name)
{
    return message("welcome", {{"token", token}, {"name", name}});
}

QByteArray refused(const QString& reason) { return message("refused", {{"reason", reason}}); }

// Has the same type as refused(); the field "about" is what tells the two apart.
QByteArray notTaken(const QString& reason) { return message("refused", {{"reason", reason}, {"about", "round"}}); }

QByteArray moved() { return message("moved", {{"reason", QStringLiteral("Du spielst jetzt auf einem anderen Gerät.")}}); }

QByteArray askedHost(const QString& name)
{
    return message("asked", {{"text", QStringLiteral("%1, gleich lässt dich die Lehrkraft wieder auf deinen Platz.").arg(name)}});
}

QByteArray lobby(int players) { return message("lobby", {{"players", players}}); }

QByteArray wait() { return message("wait", {{"text", QStringLiteral("Gleich geht's weiter")}}); }

// Shares the type "wait" with wait(), but also carries the round, the number of rounds and the
// category.
QByteArray nextRound(int round, int rounds, const QString& category)
{
    return message("wait", {{"text", QStringLiteral("Du spielst ab der nächsten Runde mit.")},
                            {"round", round},
                            {"of", rounds},
                            {"category", category}});
}

// `roundOf.round` counts from 1 and must have an entry in the player's rounds, as it is used less
// one as an index.
QByteArray round(RoundOf roundOf, const ClassQuestion& q, int tenthsLeft, bool paused, const RoomPlayer& player)
{
    const int round = roundOf.round;
    QJsonArray answers;
    // Goes by slot, so the position in the list is the place on the board: if answer 0 lies at
    // slot 2, its text comes third. Sending the question's own order would show the right answer
    // first.
    for (int slot = 0; slot < 4; ++slot)
        answers.append(q.question.answers[std::size_t(answerAt(q, slot))]);
    const PlayerRound& mine = player.rounds[std::size_t(round - 1)];
    // What the player has done so far goes along, so a phone that gets this midway through a round
    // has that state too. "answered" is -1 without a chosen answer, and "guess" is empty without a
    // guess.
    return message("round", {{"round", round},
                             {"of", roundOf.of},
                             {"category", q.question.category},
                             {"question", q.question.text},
                             {"answers", answers},
                             {"left", tenthsLeft},
                             {"clock", roundOf.clock},
                             {"paused", paused},
                             {"jokers", QJsonArray{player.jokerSpent[0], player.jokerSpent[1]}},
                             {"jokerThisRound", mine.jokerUsed},
                             {"removed", slotsOf(q, mine.removed)},
                             {"answered", mine.chosen ? slotOf(q, *mine.chosen) : -1},
                             {"kind", kindName(q.question.kind)},
                             {"unit", q.question.estimate.unit},
                             {"guess", mine.guess ? q.question.estimate.shown(*mine.guess) : QString()}});
}

QByteArray picture(const QString& path, const QString& text) { return message("picture", {{"src", path}, {"text", text}}); }

QByteArray clock(int tenthsLeft) { return message("clock", {{"left", tenthsLeft}}); }

QByteArray paused(bool paused, int tenthsLeft) { return message("paused", {{"paused", paused}, {"left", tenthsLeft}}); }

// These flags are by slot already, unlike those slotsOf takes, so the indexes go out untranslated:
// false, true, false, true gives [1,3].
QByteArray joker(int side, const std::array<bool, 4>& removedSlots)
{
    QJsonArray places;
    for (int s = 0; s < 4; ++s)
        if (removedSlots[std::size_t(s)])
            places.append(s);
    return message("joker", {{"side", side}, {"removed", places}});
}

QByteArray taken(int slot) { return message("taken", {{"slot", slot}}); }

// The same type as taken(), with slot -1 because a typed number has no place on the board.
QByteArray guessTaken(const QString& shown) { return message("taken", {{"slot", -1}, {"guess", shown}}); }

// Answer 0 is the right one, so its slot and text are sent as the solution. "answered" speaks only
// of a chosen answer; a typed number shows in "guess", which is empty when there was none.
QByteArray verdict(int round, const ClassQuestion& q, const PlayerRound& result, Standing standing)
{
    return message("verdict", {{"round", round},
                               {"right", result.right()},
                               {"answered", result.chosen.has_value()},
                               {"rightSlot", slotOf(q, 0)},
                               {"rightAnswer", q.question.answers[0]},
                               {"guess", result.guess ? q.question.estimate.shown(*result.guess) : QString()},
                               {"won", Tenths::display(result.pointsWon)},
                               {"points", Tenths::display(standing.points)},
                               {"place", standing.place},
                               {"of", standing.of}});
}

QByteArray end(Standing standing, const RoomPlayer& player)
{
    // Counts only rounds marked as played, so marks of true, true, false give 2.
    int played = 0;
    for (const PlayerRound& r : player.rounds)
        played += r.played ? 1 : 0;
    return message("end", {{"points", Tenths::display(standing.points)},
                           {"bonus", Tenths::display(player.jokerBonus)},
                           {"right", player.rightAnswers()},
                           {"played", played},
                           {"place", standing.place},
                           {"of", standing.of}});
}

QByteArray removed()
{
    return message("removed", {{"reason", QStringLiteral("Du bist nicht mehr im Raum.")}});
}

QByteArray closed() { return message("closed", {{"reason", QStringLiteral("Der Raum ist geschlossen.")}}); }

} // namespace PhoneReplies
