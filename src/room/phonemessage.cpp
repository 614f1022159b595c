/*
 * Turns a frame's bytes into a PhoneMessage or a reason for refusing them. The checks run from the
 * outside in: size, JSON syntax, version, then type and field names against the table of kinds,
 * and last the values in fillFields. The first check that fails ends the parse with its reason,
 * and a half-filled message is not handed on. Nothing is kept between calls but the constant
 * table.
 */
#include "phonemessage.h"
#include "estimate.h"
#include "roomcode.h"
#include "roomname.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

using Kind = PhoneMessage::Kind;

struct KindRow {
    const char* type;
    Kind kind;
    QSet<QString> fields; // exactly these, besides "v" and "type"
};

// One row for each permitted set of fields, so a type with an optional field has two rows. The
// table is built on the first call and shared by later ones; C++ makes that initialization
// thread-safe.
const std::array<KindRow, 8>& kinds()
{
    static const std::array<KindRow, 8> rows = {{
        {"join", Kind::Join, {"code", "name"}},
        {"join", Kind::Join, {"code", "name", "team"}},
        {"hello", Kind::Hello, {"code"}},
        {"rejoin", Kind::Rejoin, {"code", "token"}},
        {"answer", Kind::Answer, {"token", "round", "slot"}},
        {"joker", Kind::Joker, {"token", "round", "side"}},
        {"shown", Kind::Shown, {"token", "round"}},
        {"guess", Kind::Guess, {"token", "round", "text"}},
    }};
    return rows;
}

// A whole number within [low, high], or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high)
{
    // JSON strings and booleans are refused, not converted: 3 and 3.0 pass, "3" and true do not. A
    // missing field arrives as an undefined value and ends here as well.
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != double(int(d)) || d < low || d > high)
        return std::nullopt;
    return int(d);
}

// Copies the values into `m` and returns the first reason against them, or an empty string when
// all hold. It tests only fields that are there; that the right ones are there was settled by
// parse before the call.
QString fillFields(PhoneMessage& m, const QJsonObject& o)
{
    if (o.contains("code")) {
        m.code = o.value("code").toString();
        // The join screen's question for the teams comes before anything is typed: a code that
        // is none (another room's, an old address) has no teams and is told nothing.
        if (m.kind == Kind::Hello && !RoomCode::isCode(m.code))
            m.code.clear();
        else if (!RoomCode::isCode(m.code)) // typed on the join screen, which shows why
            return QStringLiteral("Der Code stimmt nicht.");
    }
    if (o.contains("token")) {
        m.token = o.value("token").toString();
        if (!RoomCode::isToken(m.token))
            return QStringLiteral("bad token");
    }
    if (o.contains("name")) {
        if (!o.value("name").isString())
            return QStringLiteral("bad name");
        // Trimmed before the test, so the rules judge the very name that is stored.
        m.name = o.value("name").toString().trimmed();
        if (QString why = RoomName::refusal(m.name); !why.isEmpty())
            return why;
    }
    if (o.contains("round")) {
        const auto round = wholeNumber(o.value("round"), 1, RoomLimits::MaxRounds);
        if (!round)
            return QStringLiteral("bad round");
        m.round = *round;
    }
    if (o.contains("text")) {
        if (!o.value("text").isString() || o.value("text").toString().size() > Estimate::MaxTypedLength)
            return QStringLiteral("bad guess");
        m.text = o.value("text").toString();
    }
    if (o.contains("team")) {
        const auto team = wholeNumber(o.value("team"), 1, 6);
        if (!team)
            return QStringLiteral("bad team");
        m.team = *team;
    }
    // Slot and side share `choice`, told apart by the kind: an Answer may carry 0 to 3, a Joker 0
    // or 1, so side 2 is refused.
    const char* choiceField = m.kind == Kind::Answer ? "slot" : "side";
    if (o.contains(choiceField)) {
        const auto choice = wholeNumber(o.value(choiceField), 0, m.kind == Kind::Answer ? 3 : 1);
        if (!choice)
            return QStringLiteral("bad choice");
        m.choice = *choice;
    }
    return QString();
}

} // namespace

ParsedPhoneMessage PhoneMessage::parse(const QByteArray& bytes)
{
    if (bytes.size() > qsizetype(RoomLimits::MaxMessageBytes))
        return {std::nullopt, QStringLiteral("too large")};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, QStringLiteral("broken JSON")};
    const QJsonObject o = document.object();
    // A missing "v" gives no number, which equals no version, and is refused like a wrong one.
    if (wholeNumber(o.value("v"), 0, 1 << 20) != RoomLimits::ProtocolVersion)
        return {std::nullopt, QStringLiteral("unknown version")};
    const QString type = o.value("type").toString();
    const QStringList keys = o.keys();
    QSet<QString> present(keys.begin(), keys.end());
    present.remove("v");
    present.remove("type");
    // Tells a known type with the wrong fields from an unknown type. A join with code, name and
    // team fails the first row and fits the second; a join with only a code fits neither and gets
    // "wrong fields".
    bool known = false;
    for (const KindRow& row : kinds()) {
        if (type != QLatin1String(row.type))
            continue;
        known = true;
        if (present != row.fields)
            continue; // a kind may have more than one shape (a join with a team or without)
        PhoneMessage m;
        m.kind = row.kind;
        if (QString why = fillFields(m, o); !why.isEmpty())
            return {std::nullopt, why};
        return {m, QString()};
    }
    return {std::nullopt, known ? QStringLiteral("wrong fields") : QStringLiteral("unknown kind")};
}
