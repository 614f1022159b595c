// The content rules of the question bank, checked over the bank exactly as it is compiled into
// the game.
#include "questionbank.h"
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace {

// Hands on a reference and no copy, which the comparison of addresses with QuestionBank::find
// needs.
const std::vector<QuestionEntry>& bank() { return QuestionBank::all(); }

QStringList answersOf(const QuestionEntry& e) { return {e.AnswerA, e.AnswerB, e.AnswerC, e.AnswerD}; }
// Puts the question before the answers, so a rule that looks at all five texts reports a fault in
// the question first.
QStringList textsOf(const QuestionEntry& e) { return QStringList{e.Question} + answersOf(e); }

// Turns the text into UTF-8 for the failure messages, so that umlauts stay readable.
std::string show(const QString& s) { return s.toStdString(); }

TEST(QuestionBank, HoldsEntries1To400InOrder)
{
    // Fatal, because the loop below indexes up to 399 without a check.
    ASSERT_EQ(bank().size(), 400u);
    for (int n = 1; n <= 400; ++n) {
        EXPECT_EQ(bank()[n - 1].Number, n);
        EXPECT_EQ(QuestionBank::find(n), &bank()[n - 1]) << n;
    }
    // 0 and 401 lie just outside the range on either side; -1 and 32767 lie further out.
    for (int outside : {0, -1, 401, 32767})
        EXPECT_EQ(QuestionBank::find(outside), nullptr) << outside;
}

TEST(QuestionBank, HoldsTheFiveEntriesTheGameIsKnownBy)
{
    const QuestionEntry fixed[] = {
        {1, QStringLiteral("Wie heißt die Aufzeichnung, nach der der Regisseur bei den Aufnahmen arbeitet?"),
         QStringLiteral("Drehbuch"), QStringLiteral("Comic"), QStringLiteral("Schiebbuch"), QStringLiteral("Bilderbuch")},
        {10, QStringLiteral("Wie viel Oscars gewann der Film Titanic von 1997?"),
         QStringLiteral("11"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("14")},
        {150, QStringLiteral("Du verdoppelst deine Geschwindigkeit. Wie verändert sich der Bremsweg? Er wird ... so lang."),
         QStringLiteral("4 mal"), QStringLiteral("2 mal"), QStringLiteral("3 mal"), QStringLiteral("6 mal")},
        {167, QStringLiteral("Wie heißt die größte Insel, die eine Größe von 2.175.600 km² hat?"),
         QStringLiteral("Grönland"), QStringLiteral("Neuguinea"), QStringLiteral("Neuseeland"), QStringLiteral("Großbritannien")},
        {400, QStringLiteral("Wann fand 1961 eine Mondfinsternis statt?"),
         QStringLiteral("26. August"), QStringLiteral("30. Dezember"), QStringLiteral("10. Februar"), QStringLiteral("6. September")},
    };
    for (const auto& want : fixed) {
        SCOPED_TRACE(want.Number);
        // Entry n lies at index n - 1; at() throws rather than reading past the end if the bank is
        // too short.
        const QuestionEntry& got = bank().at(static_cast<std::size_t>(want.Number - 1));
        EXPECT_EQ(got.Number, want.Number);
        EXPECT_EQ(show(got.Question), show(want.Question));
        EXPECT_EQ(answersOf(got), answersOf(want));
    }
}

// --- Rules every entry must keep. Each returns what is wrong, or an empty text. ---

QString lengths(const QuestionEntry& e)
{
    // size() counts UTF-16 units and not bytes, so "ß" counts as one. Both limits are themselves
    // allowed: 19 and 148 pass, 18 and 149 do not.
    if (e.Question.size() < 19 || e.Question.size() > 148)
        return QStringLiteral("question has %1 characters (19 to 148)").arg(e.Question.size());
    for (const QString& a : answersOf(e))
        if (a.isEmpty() || a.size() > 23)
            return QStringLiteral("answer \"%1\" has %2 characters (1 to 23)").arg(a).arg(a.size());
    return {};
}

QString characters(const QuestionEntry& e)
{
    // The only characters allowed apart from printable ASCII, 0x20 to 0x7E. A tab (0x09) falls
    // below that range and is refused, as is "é", which is missing from this list.
    static const QString beyondAscii = QStringLiteral("äöüÄÖÜßèá°²´");
    for (const QString& t : textsOf(e))
        for (QChar c : t)
            if ((c.unicode() < 0x20 || c.unicode() > 0x7E) && !beyondAscii.contains(c))
                return QStringLiteral("\"%1\" in \"%2\"").arg(c).arg(t);
    return {};
}

QString blanksAtTheEnds(const QuestionEntry& e)
{
    // trimmed() takes white space off both ends, so any difference means that there was some;
    // blanks inside a text do not matter.
    for (const QString& t : textsOf(e))
        if (t != t.trimmed())
            return QStringLiteral("\"%1\"").arg(t);
    return {};
}

QString answersDiffer(const QuestionEntry& e)
{
    QSet<QString> seen;
    for (QString a : answersOf(e)) {
        // Compares without regard to case or white space: "Simon && Garfunkel" and
        // "simon&&garfunkel" both become "simon&&garfunkel" and count as alike. The loop takes
        // each answer by value because it is changed here.
        a = a.toLower().remove(QRegularExpression(QStringLiteral("\\s")));
        if (seen.contains(a))
            return QStringLiteral("two answers alike: \"%1\"").arg(a);
        seen.insert(a);
    }
    return {};
}

QString ampersandsDoubled(const QuestionEntry& e)
{
    // The first branch finds an ampersand with none on either side, the second a run of three or
    // more. Only a run of exactly two passes, so "&&&&" is refused as well.
    static const QRegularExpression single(QStringLiteral("(?<!&)&(?!&)|&&&"));
    for (const QString& t : textsOf(e))
        if (t.contains(single))
            return QStringLiteral("single \"&\" in \"%1\"").arg(t);
    return {};
}

// The backquote quotes a title or term in pairs, or stands for the apostrophe inside a word
// ("geht`s"); apart from such apostrophes every text holds an even number of them.
QString backquotesPaired(const QuestionEntry& e)
{
    // The lookarounds demand a letter on both sides without consuming it, so only the backquote is
    // removed. "hatte`s" leaves none and passes, "`Ja`" leaves two and passes, "`Ja" leaves one
    // and is reported.
    static const QRegularExpression apostrophe(QStringLiteral("(?<=\\p{L})`(?=\\p{L})"));
    for (const QString& t : textsOf(e))
        if (QString(t).remove(apostrophe).count(u'`') % 2 != 0)
            return QStringLiteral("unpaired backquote in \"%1\"").arg(t);
    return {};
}

// A comma is the decimal mark; a full stop between digits only groups thousands ("2.175.600"),
// and numbers of five or more digits are grouped.
QString germanNumbers(const QuestionEntry& e)
{
    // Four digits in a row are allowed, so a year such as 1950 passes, while "12500" is reported.
    static const QRegularExpression longRun(QStringLiteral("\\d{5,}"));
    // Picks out each run of digits joined by full stops, and `grouped` then demands one to three
    // digits followed by groups of exactly three. "2.175.600" passes; "2.5" and "1.000.00" do not.
    // "26. August" is not picked out, since no digit follows the stop, but a date written
    // 26.8.1961 would be reported.
    static const QRegularExpression dotted(QStringLiteral("\\d+(?:\\.\\d+)+"));
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(?:\\.\\d{3})+$"));
    for (const QString& t : textsOf(e)) {
        if (t.contains(longRun))
            return QStringLiteral("ungrouped number in \"%1\"").arg(t);
        // Goes through every match, so a wrong number is found even behind a correct one.
        for (const auto& m : dotted.globalMatch(t))
            if (!grouped.match(m.captured()).hasMatch())
                return QStringLiteral("\"%1\" is not German number format in \"%2\"").arg(m.captured(), t);
    }
    return {};
}

// `problem` returns an empty text for a sound entry, otherwise the reason that the failure message
// shows.
struct EntryRule {
    const char* name;
    QString (*problem)(const QuestionEntry&);
};

// Both EveryEntryKeepsTheRules and the sound entry of TheEntryRulesSeeFaults run through this
// table. A new rule also needs a fault of its own in that test, which is not derived from here.
const EntryRule entryRules[] = {
    {"lengths", lengths},
    {"allowed characters", characters},
    {"no blanks at the ends", blanksAtTheEnds},
    {"four different answers", answersDiffer},
    {"ampersands doubled", ampersandsDoubled},
    {"backquotes paired", backquotesPaired},
    {"German number format", germanNumbers},
};

TEST(QuestionBank, EveryEntryKeepsTheRules)
{
    for (const auto& rule : entryRules)
        for (const auto& e : bank()) {
            // Checked without a fatal assertion, so one run lists every entry that breaks a rule,
            // though only the first problem per rule and entry.
            const QString problem = rule.problem(e);
            EXPECT_TRUE(problem.isEmpty()) << rule.name << ", entry " << e.Number << ": " << show(problem);
        }
}

// The rules are only worth something if they see a fault: each must report an entry that
// breaks it and pass a sound one.
TEST(QuestionBank, TheEntryRulesSeeFaults)
{
    // Comes close to each rule without breaking it: a year without grouping, a grouped number, a
    // decimal comma, an apostrophe, a quoted pair, a doubled ampersand and characters beyond
    // ASCII.
    const QuestionEntry sound{5, QStringLiteral("Wie viele Einwohner hatte der Ort 1950 (rund 12.500 oder 2,5 Tausend)? Er hatte`s nicht leicht."),
                              QStringLiteral("Simon && Garfunkel"), QStringLiteral("`Ja`"), QStringLiteral("1.000.000"), QStringLiteral("Grün ä°²´")};
    struct Fault { QString (*rule)(const QuestionEntry&); void (*make)(QuestionEntry&); };
    // Each change names the rule that has to notice it; whether other rules object too is not
    // checked. The lengths sit outside the limits: 15 and 149 characters for the question, 26 and
    // none for an answer. Moving the backquote to the front of "hatte" puts a blank before it, so
    // it no longer counts as an apostrophe and stands unpaired.
    const Fault faults[] = {
        {lengths, [](QuestionEntry& e) { e.Question = QStringLiteral("Zu kurze Frage?"); }},
        {lengths, [](QuestionEntry& e) { e.Question = QString(149, u'x'); }},
        {lengths, [](QuestionEntry& e) { e.AnswerD = QStringLiteral("Eine viel zu lange Antwort"); }},
        {lengths, [](QuestionEntry& e) { e.AnswerB.clear(); }},
        {characters, [](QuestionEntry& e) { e.AnswerC = QStringLiteral("Pelé"); }},
        {characters, [](QuestionEntry& e) { e.Question += QStringLiteral("\u2026"); }},
        {characters, [](QuestionEntry& e) { e.Question += u'\t'; }},
        {blanksAtTheEnds, [](QuestionEntry& e) { e.AnswerA += u' '; }},
        {answersDiffer, [](QuestionEntry& e) { e.AnswerD = QStringLiteral("simon&&garfunkel"); }},
        {ampersandsDoubled, [](QuestionEntry& e) { e.AnswerA = QStringLiteral("Simon & Garfunkel"); }},
        {ampersandsDoubled, [](QuestionEntry& e) { e.AnswerA = QStringLiteral("Simon &&& Garfunkel"); }},
        {backquotesPaired, [](QuestionEntry& e) { e.Question.replace(QStringLiteral("hatte`s"), QStringLiteral("`hatte")); }},
        {backquotesPaired, [](QuestionEntry& e) { e.AnswerB = QStringLiteral("`Ja"); }},
        {germanNumbers, [](QuestionEntry& e) { e.Question.replace(QStringLiteral("12.500"), QStringLiteral("12500")); }},
        {germanNumbers, [](QuestionEntry& e) { e.Question.replace(QStringLiteral("2,5"), QStringLiteral("2.5")); }},
        {germanNumbers, [](QuestionEntry& e) { e.AnswerC = QStringLiteral("1.000.00"); }},
    };
    for (const auto& rule : entryRules)
        EXPECT_TRUE(rule.problem(sound).isEmpty()) << rule.name << ": " << show(rule.problem(sound));
    for (const auto& fault : faults) {
        // A fresh copy each time, so that one fault cannot hide behind the one before.
        QuestionEntry broken = sound;
        fault.make(broken);
        EXPECT_FALSE(fault.rule(broken).isEmpty()) << show(textsOf(broken).join(u'|'));
    }
}

// --- Counts over the whole bank. ---

struct CountRule {
    const char* name;
    int expected;
    // Gives the share of a single entry; WholeBankCounts adds these up.
    std::function<int(const QuestionEntry&)> count;
};

// The totals are exact, so editing the bank may mean adjusting them. Some rules give 0 or 1 for an
// entry, while those using count() add every occurrence: a question with "Tipp:" twice would add
// 2.
const CountRule countRules[] = {
    {"questions not ending in a question mark", 7, [](const QuestionEntry& e) { return int(!e.Question.endsWith(u'?')); }},
    {"completion prompts with ...", 13, [](const QuestionEntry& e) { return int(e.Question.contains(QStringLiteral("..."))); }},
    {"hints beginning with Tipp:", 1, [](const QuestionEntry& e) { return int(e.Question.count(QStringLiteral("Tipp:"))); }},
    {"doubled ampersands in questions", 0, [](const QuestionEntry& e) { return int(e.Question.count(QStringLiteral("&&"))); }},
    {"answers with a doubled ampersand", 1, [](const QuestionEntry& e) {
         // Counts answers, not entries or ampersands: two such answers in one entry add 2, while
         // one answer holding "&&" twice adds 1.
         int n = 0;
         for (const QString& a : answersOf(e))
             n += int(a.contains(QStringLiteral("&&")));
         return n;
     }},
};

TEST(QuestionBank, WholeBankCounts)
{
    for (const auto& rule : countRules) {
        int total = 0;
        // Collects the entries that contributed, so that a wrong total can be traced to them.
        QStringList where;
        for (const auto& e : bank())
            if (int n = rule.count(e)) {
                total += n;
                where << QString::number(e.Number);
            }
        EXPECT_EQ(total, rule.expected) << rule.name << " in entries " << show(where.join(u' '));
    }
}

TEST(QuestionBank, TheHintFollowsItsQuestion)
{
    // Wants a question mark, one blank, "Tipp: " and at least one more character up to the end.
    // Entries without a hint are passed over.
    for (const auto& e : bank())
        if (e.Question.contains(QStringLiteral("Tipp:")))
            EXPECT_TRUE(e.Question.contains(QRegularExpression(QStringLiteral("\\? Tipp: .+$"))))
                << e.Number << ": " << show(e.Question);
}

TEST(QuestionBank, NoQuestionTwice)
{
    QHash<QString, int> seen;
    for (const auto& e : bank()) {
        // Keeps only letters and digits in lower case, so questions that differ just in
        // punctuation, blanks or capitals get the same key. Entry 400 becomes
        // "wannfand1961einemondfinsternisstatt".
        const QString key = e.Question.toLower().remove(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]")));
        EXPECT_FALSE(seen.contains(key)) << e.Number << " asks the same as " << seen.value(key);
        // Comes after the check, or each question would be found as its own double. A third copy
        // is reported against the second, because insert() replaces the stored number.
        seen.insert(key, e.Number);
    }
}

}
