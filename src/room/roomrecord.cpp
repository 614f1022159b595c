/*
 * Turns a room's record into compact JSON and back. Writing goes from the record down to its
 * questions, seats and rounds through small functions that each build one piece. Reading mirrors
 * them with a Reader that checks type and range of each value before storing it, and then compares
 * the values with one another. The order of reading matters: the head gives the number of rounds
 * and how many were judged, which the seats need, and the teams are checked against the seats. A
 * fault anywhere discards the whole record.
 */
#include "roomrecord.h"
#include "estimate.h"
#include <cmath>
#include "answerorders.h"
#include "roomcode.h"
#include "roomlimits.h"
#include "roomname.h"
#include "teamchoice.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace RecordJson {

const QString Kind = QStringLiteral("kolibrix-klassenraum");
// A record is read only when its number equals this one; any other is refused, not converted.
constexpr int Format = 1;
constexpr int MaxRounds = RoomLimits::MaxRounds;
constexpr int MaxText = 600;      // a question's text, as a set may hold it
constexpr int MaxShortText = 120; // an answer, a category, a set's name
constexpr int MaxPoints = 100000; // tenths of a point won in one round, far above any round's

// Reading stops at the first fault; its reason is kept.
struct Reader {
    QString why;
    // Returns false so that a check can end with "return failed(...)". Only the first reason is
    // stored; a later call cannot replace it.
    bool failed(const QString& reason)
    {
        if (why.isEmpty())
            why = reason;
        return false;
    }
    // The length is in UTF-16 units, not in characters as a reader counts them, so limits for
    // names have to be wider than the name's own rule. Nothing is written to out on failure.
    bool text(const QJsonValue& v, int max, QString* out)
    {
        if (!v.isString() || v.toString().size() > max)
            return failed(QStringLiteral("Ein Text fehlt oder ist zu lang."));
        *out = v.toString();
        return true;
    }
    bool number(const QJsonValue& v, int low, int high, int* out)
    {
        // A fraction is refused, not rounded: 2.5 cast to an integer and back is 2, which differs
        // from it. Both bounds themselves are allowed.
        const double d = v.toDouble(-1e18);
        if (!v.isDouble() || d != double(qint64(d)) || d < low || d > high)
            return failed(QStringLiteral("Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."));
        *out = int(d);
        return true;
    }
    bool flag(const QJsonValue& v, bool* out)
    {
        if (!v.isBool())
            return failed(QStringLiteral("Ein Ja oder Nein fehlt."));
        *out = v.toBool();
        return true;
    }
    // A Schätzfrage's number: finite and within what a player may type.
    bool real(const QJsonValue& v, double low, double high, double* out)
    {
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || !std::isfinite(d) || d < low || d > high)
            return failed(QStringLiteral("Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."));
        *out = d;
        return true;
    }
};

// A question's kind, and a Schätzfrage's number, unit and tolerance; none kept: four answers.
void kindJson(const Question& q, QJsonObject& o)
{
    // No key is written for this kind, and readKind takes the missing key as a question whose kind
    // stays as it was constructed.
    if (q.kind == QuestionKind::Choice)
        return;
    o.insert("kind", int(q.kind));
    o.insert("right", q.estimate.right);
    o.insert("unit", q.estimate.unit);
    o.insert("tolerance", q.estimate.tolerance);
}

bool readKind(Reader& r, const QJsonObject& o, Question* q)
{
    if (!o.contains("kind"))
        return true;
    int kind = 0;
    // Once the key is there, the number, unit and tolerance must be there too. The bounds 1 and 2
    // are the values the cast below may receive; a new kind needs a wider bound here, or its
    // records are refused.
    if (!r.number(o.value("kind"), 1, 2, &kind) || !r.real(o.value("right"), -Estimate::MaxMagnitude, Estimate::MaxMagnitude, &q->estimate.right)
        || !r.text(o.value("unit"), MaxShortText, &q->estimate.unit) || !r.real(o.value("tolerance"), 0, 100, &q->estimate.tolerance))
        return false;
    q->kind = QuestionKind(kind);
    return true;
}

QJsonObject questionJson(const ClassQuestion& q)
{
    QJsonArray answers;
    for (const QString& a : q.question.answers)
        answers.append(a);
    QJsonObject o{{"number", q.question.number}, {"set", q.question.set}, {"category", q.question.category},
                  {"ownCategory", q.question.ownCategory}, {"text", q.question.text}, {"answers", answers},
                  {"layout", q.layout}, {"band", q.band}};
    kindJson(q.question, o);
    return o;
}

bool readQuestion(Reader& r, const QJsonValue& v, ClassQuestion* q)
{
    const QJsonObject o = v.toObject();
    // toArray and toObject give something empty for a value of another type, so the size check
    // also catches a missing or mistyped list.
    const QJsonArray answers = o.value("answers").toArray();
    if (!v.isObject() || answers.size() != 4)
        return r.failed(QStringLiteral("Eine Runde ist unvollständig."));
    for (int i = 0; i < 4; ++i)
        if (!r.text(answers[i], MaxShortText, &q->question.answers[std::size_t(i)]))
            return false;
    // The chain stops at the first value that fails, so the fields after it keep their defaults;
    // the caller then drops the whole record.
    return r.number(o.value("number"), 0, 400, &q->question.number) && r.text(o.value("set"), MaxShortText, &q->question.set)
        && r.text(o.value("category"), MaxShortText, &q->question.category)
        && r.flag(o.value("ownCategory"), &q->question.ownCategory) && r.text(o.value("text"), MaxText, &q->question.text)
        && r.number(o.value("layout"), 1, AnswerOrders::Count, &q->layout) && r.number(o.value("band"), 1, 20, &q->band)
        && readKind(r, o, &q->question);
}

// A round of a player as a short array: played, chosen (-1: none), tenths, points, joker, removed,
// the joker's side (-1: none).
QJsonArray roundJson(const PlayerRound& r)
{
    // The removed answers become one number, a bit for each: answers 1 and 3 give 2 + 8 = 10.
    // readRound unpacks the bits in the same order.
    int removed = 0;
    for (int i = 0; i < 4; ++i)
        removed |= r.removed[std::size_t(i)] ? 1 << i : 0;
    QJsonArray a{r.played, r.chosen.value_or(-1), r.tenths, r.pointsWon, r.jokerUsed, removed, r.jokerSide};
    if (r.guess) // a Schätzfrage's number, as an eighth
        a.append(*r.guess);
    return a;
}

// Reads the positions roundJson writes, then checks that they fit together. A round not played
// holds no answer, joker, points or guess; points need a right answer or a guess, and a guess
// needs a chosen value. A joker is used exactly when answers are removed and a side is given,
// answer 0 is never among the removed, nor is the chosen one. So [true, 2, 35, 0, true, 10, 0]
// passes, while the same with 3 chosen is refused, since 10 removes answers 1 and 3.
bool readRound(Reader& r, const QJsonValue& v, PlayerRound* out)
{
    const QJsonArray a = v.toArray();
    int chosen = -1, removed = 0;
    if (!v.isArray() || (a.size() != 7 && a.size() != 8))
        return r.failed(QStringLiteral("Eine Antwort ist unvollständig."));
    // Seven entries are a round without a guess; the eighth is read first, because the checks at
    // the end need it.
    if (double guess = 0; a.size() == 8) {
        if (!r.real(a[7], -Estimate::MaxMagnitude, Estimate::MaxMagnitude, &guess))
            return false;
        out->guess = guess;
    }
    if (!r.flag(a[0], &out->played) || !r.number(a[1], -1, 3, &chosen) || !r.number(a[2], 0, 100000, &out->tenths)
        || !r.number(a[3], 0, MaxPoints, &out->pointsWon) || !r.flag(a[4], &out->jokerUsed) || !r.number(a[5], 0, 15, &removed)
        || !r.number(a[6], -1, 1, &out->jokerSide))
        return false;
    // -1 leaves the choice empty, so that "no answer" is not mistaken for an answer's index.
    if (chosen >= 0)
        out->chosen = chosen;
    for (int i = 0; i < 4; ++i)
        out->removed[std::size_t(i)] = (removed >> i) & 1;
    // A guess wins by its closeness, within the tolerance or not.
    if ((!out->played && (out->chosen || out->jokerUsed || out->pointsWon || out->guess))
        || (out->pointsWon && !out->right() && !out->guess) || (out->guess && !out->chosen)
        || (removed != 0) != out->jokerUsed || (out->jokerSide >= 0) != out->jokerUsed || (removed & 1)
        || (out->chosen && out->removed[std::size_t(*out->chosen)]))
        return r.failed(QStringLiteral("Eine Antwort passt nicht zu ihrer Runde."));
    return true;
}

QJsonObject seatJson(const Roster::Seat& s, int judged)
{
    const RoomPlayer& p = s.player;
    QJsonArray rounds;
    // Only judged rounds are written, so the seat must hold at least that many. An answer already
    // given in the open round is left out.
    for (int i = 0; i < judged; ++i)
        rounds.append(roundJson(p.rounds[std::size_t(i)]));
    return {{"id", p.id}, {"name", p.name}, {"token", QString::fromLatin1(s.tokenHash.toHex())}, {"points", p.points},
            {"jokers", QJsonArray{p.jokerSpent[0], p.jokerSpent[1]}}, {"firstRound", p.firstRound}, {"ownTime", p.ownTime},
            {"team", p.team}, {"rounds", rounds}};
}

// A player's points and jokers must be those of the rounds: an edited file is found out here.
bool agrees(Reader& r, const RoomPlayer& p, int judged)
{
    // An int holds the sum: at most 400 rounds of at most 100000 each make 40 million.
    int points = 0, jokers = 0;
    std::array<bool, 2> spent{};
    for (int i = 0; i < judged; ++i) {
        const PlayerRound& round = p.rounds[std::size_t(i)];
        points += round.pointsWon;
        jokers += round.jokerUsed ? 1 : 0;
        // The side is a valid index here because readRound has already refused a used joker
        // without one; agrees must therefore run after all of the seat's rounds are read.
        if (round.jokerUsed)
            spent[std::size_t(round.jokerSide)] = true;
        // With firstRound 3, rounds 1 and 2 must be unplayed and each judged round from 3 on
        // played. A firstRound of judged + 1 is a player who joined after the last verdict and has
        // played none.
        if (round.played != (i + 1 >= p.firstRound))
            return r.failed(QStringLiteral("Ein Mitspieler hat Runden vor seinem Beitritt gespielt."));
    }
    // Counting the jokers as well as marking their sides finds a side used twice: two rounds with
    // side 0 count 2, but mark only one side as spent.
    if (points != p.points || jokers != int(p.jokerSpent[0]) + int(p.jokerSpent[1]) || spent != p.jokerSpent)
        return r.failed(QStringLiteral("Die Punkte oder Joker eines Mitspielers passen nicht zu seinen Runden."));
    return true;
}

bool readSeat(Reader& r, const QJsonValue& v, int judged, int roundCount, Roster::Seat* s)
{
    // The seat gets a place for each round of the game, not just the judged ones; those still to
    // come stay at their defaults.
    s->player.rounds.resize(std::size_t(roundCount));
    const QJsonObject o = v.toObject();
    const QJsonArray jokers = o.value("jokers").toArray();
    const QJsonArray rounds = o.value("rounds").toArray();
    RoomPlayer& p = s->player;
    if (!v.isObject() || jokers.size() != 2 || rounds.size() != judged || std::size_t(judged) > p.rounds.size())
        return r.failed(QStringLiteral("Ein Mitspieler ist unvollständig."));
    // The name may have 80 UTF-16 units here, as one visible character can take several; the limit
    // of 20 characters follows with RoomName::refusal. Team 0 passes for now, and readTeams
    // decides whether it fits.
    if (!r.number(o.value("id"), 1, 1 << 30, &p.id) || !r.text(o.value("name"), 4 * RoomLimits::MaxNameLength, &p.name)
        || !r.number(o.value("points"), 0, 1 << 30, &p.points) || !r.flag(jokers[0], &p.jokerSpent[0])
        || !r.flag(jokers[1], &p.jokerSpent[1]) || !r.number(o.value("firstRound"), 1, judged + 1, &p.firstRound)
        || !r.number(o.value("ownTime"), ClassRules::NormalTime, ClassRules::DoubleTime, &p.ownTime)
        || !r.number(o.value("team"), 0, TeamChoice::MaxTeams, &p.team))
        return false;
    // The range above lets values between the three steps through; only the steps themselves are
    // allowed.
    if (p.ownTime != ClassRules::NormalTime && p.ownTime != ClassRules::HalfAgainTime && p.ownTime != ClassRules::DoubleTime)
        return r.failed(QStringLiteral("Eine Zahl fehlt oder liegt außerhalb ihres Bereichs."));
    // refusal() expects a trimmed name, so spaces at the ends are looked for separately.
    if (!RoomName::refusal(p.name).isEmpty() || p.name != p.name.trimmed())
        return r.failed(QStringLiteral("Ein Name ist kein Name, den der Raum nimmt."));
    const QString token = o.value("token").toString();
    s->tokenHash = QByteArray::fromHex(token.toLatin1());
    // fromHex skips characters that are no hex digits, so the hash is turned back and compared.
    // That leaves exactly 64 lower-case digits, 32 bytes; an upper-case digit is refused, too.
    if (token.size() != 64 || s->tokenHash.toHex() != token.toLatin1())
        return r.failed(QStringLiteral("Ein Platz hat keinen gültigen Schlüssel."));
    for (int i = 0; i < judged; ++i)
        if (!readRound(r, rounds[i], &p.rounds[std::size_t(i)]))
            return false;
    return agrees(r, p, judged);
}

} // namespace RecordJson


namespace RecordJson {

QJsonArray teamsJson(const std::vector<RoomTeam>& teams)
{
    QJsonArray list;
    for (const RoomTeam& t : teams)
        list.append(t.name);
    return list;
}

// The teams by their names, as the lobby makes them (numbers and colours follow from the order);
// each seat's team must be one of them.
bool readTeams(Reader& r, const QJsonObject& o, RoomRecord* record)
{
    const QJsonArray names = o.value("teams").toArray();
    // An empty list means a game without teams, but the list itself must be there. A single team
    // is refused.
    if (!o.value("teams").isArray() || names.size() == 1 || names.size() > TeamChoice::MaxTeams)
        return r.failed(QStringLiteral("Die Teams sind ungültig."));
    QStringList given;
    for (const QJsonValue& v : names) {
        QString name;
        if (!r.text(v, 4 * RoomLimits::MaxNameLength, &name))
            return false;
        given << name;
    }
    record->teams = TeamChoice::teams(int(given.size()), given);
    // TeamChoice makes the teams from the names; a name it does not give back unchanged is
    // refused, so the record never holds a team called other than in the file.
    for (std::size_t i = 0; i < record->teams.size(); ++i)
        if (record->teams[i].name != given[qsizetype(i)])
            return r.failed(QStringLiteral("Die Teams sind ungültig."));
    // The seats must have been read before this, or the loop would have nothing to check. With
    // three teams a seat may have 1 to 3, and 0 or 4 is refused; without teams only 0 passes.
    for (const Roster::Seat& s : record->seats)
        if (s.player.team > int(record->teams.size()) || (s.player.team == 0) != record->teams.empty())
            return r.failed(QStringLiteral("Ein Mitspieler spielt in keinem Team des Raums."));
    return true;
}

} // namespace RecordJson

QString RoomRecord::questionSet() const { return questionSetOf(rounds); }

// Each key written here is asked for by readHead, readSeats or readTeams, so a key renamed or
// dropped on one side makes the records unreadable. Each seat is cut to the same roundsJudged,
// which is the length readSeat insists on.
QByteArray RoomRecord::write() const
{
    using namespace RecordJson;
    QJsonArray questions, players;
    for (const ClassQuestion& q : rounds)
        questions.append(questionJson(q));
    for (const Roster::Seat& s : seats)
        players.append(seatJson(s, roundsJudged));
    return QJsonDocument(QJsonObject{{"kind", Kind}, {"format", Format}, {"code", code}, {"port", port},
                                     {"roundsJudged", roundsJudged}, {"rounds", questions}, {"players", players},
                                     {"banned", QJsonArray::fromStringList(bannedKeys)}, {"lastSeat", lastSeat},
                                     {"scoring", int(scoring)}, {"teams", teamsJson(teams)}})
        .toJson(QJsonDocument::Compact);
}

namespace RecordJson {

// Must run first: readSeats sizes each seat by the rounds and roundsJudged stored here.
bool readHead(Reader& r, const QJsonObject& o, RoomRecord* record)
{
    const QJsonArray rounds = o.value("rounds").toArray();
    int scoring = 0;
    // Asked before all else, so that a foreign file is told apart from a damaged room.
    if (o.value("kind").toString() != Kind || o.value("format").toInt(-1) != Format)
        return r.failed(QStringLiteral("Das ist kein Klassenraum dieses Spiels."));
    if (!r.text(o.value("code"), RoomCode::Length, &record->code) || !RoomCode::isCode(record->code))
        return r.failed(QStringLiteral("Der Raumcode ist ungültig."));
    // The number of rounds is bounded before the vector is resized to it, so the file cannot ask
    // for more memory than 400 rounds take. A record without rounds is refused.
    if (rounds.isEmpty() || rounds.size() > MaxRounds)
        return r.failed(QStringLiteral("Die Zahl der Runden ist ungültig."));
    // roundsJudged may equal the number of rounds: the last verdict was given, and nextRound()
    // then stays at the last round. The bounds of scoring keep the cast below to 0, 1 or 2.
    if (!r.number(o.value("port"), 1024, 65535, &record->port)
        || !r.number(o.value("roundsJudged"), 0, int(rounds.size()), &record->roundsJudged)
        || !r.number(o.value("lastSeat"), 0, 1 << 30, &record->lastSeat) || !r.number(o.value("scoring"), 0, 2, &scoring))
        return false;
    record->scoring = ClassRules::Scoring(scoring);
    record->rounds.resize(std::size_t(rounds.size()));
    for (qsizetype i = 0; i < rounds.size(); ++i)
        if (!readQuestion(r, rounds[i], &record->rounds[std::size_t(i)]))
            return false;
    return true;
}

bool readSeats(Reader& r, const QJsonObject& o, RoomRecord* record)
{
    const QJsonArray players = o.value("players").toArray();
    const QJsonArray banned = o.value("banned").toArray();
    // A room without players is refused, as is one above the limit, before any seat is made.
    if (!o.value("players").isArray() || players.isEmpty() || players.size() > RoomLimits::MaxPlayers)
        return r.failed(QStringLiteral("Die Zahl der Mitspieler ist ungültig."));
    // Room for 3000 removed names, ten for each possible player; the list may be empty, but not
    // missing.
    if (!o.value("banned").isArray() || banned.size() > 10 * RoomLimits::MaxPlayers)
        return r.failed(QStringLiteral("Die ausgesperrten Namen sind ungültig."));
    for (const QJsonValue& v : banned) {
        QString key;
        if (!r.text(v, 8 * RoomLimits::MaxNameLength, &key))
            return false;
        record->bannedKeys << key;
    }
    record->seats.resize(std::size_t(players.size()));
    for (qsizetype i = 0; i < players.size(); ++i)
        if (!readSeat(r, players[i], record->roundsJudged, int(record->rounds.size()), &record->seats[std::size_t(i)]))
            return false;
    // The seats themselves (one name, one token, one id each) are checked as the roster takes them.
    Roster check;
    // A seat was so far only checked by itself; this is the check across seats. The roster is made
    // for its verdict alone and goes away with the function.
    if (!check.restore(record->seats, record->bannedKeys, record->lastSeat, int(record->rounds.size())))
        return r.failed(QStringLiteral("Zwei Plätze teilen sich einen Namen, Schlüssel oder eine Nummer."));
    return true;
}

} // namespace RecordJson

std::optional<RoomRecord> RoomRecord::read(const QByteArray& bytes, QString* why)
{
    using namespace RecordJson;
    Reader r;
    RoomRecord record;
    QJsonParseError error;
    // The size is looked at before parsing, so an oversized file costs no parsing. It leaves error
    // untouched, which is why the branch for the size has to come first.
    const QJsonDocument document = bytes.size() <= MaxBytes ? QJsonDocument::fromJson(bytes, &error) : QJsonDocument();
    if (bytes.size() > MaxBytes)
        r.failed(QStringLiteral("Der Klassenraum ist zu groß."));
    else if (error.error != QJsonParseError::NoError || !document.isObject())
        r.failed(QStringLiteral("Der Klassenraum ist beschädigt."));
    else if (readHead(r, document.object(), &record) && readSeats(r, document.object(), &record)
             && readTeams(r, document.object(), &record))
        return record;
    // Set only on failure; on success the caller's text stays as it was. Each way here has gone
    // through failed(), so there is a reason to give.
    if (why)
        *why = r.why;
    // Whatever was already read into the local record is dropped, so the caller never sees a
    // half-filled room.
    return std::nullopt;
}
