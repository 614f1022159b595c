// A set as the game's source of questions: its own questions in the rounds it covers, fresh
// first; Kolibrix's own in the others.
#include "printing.h"
#include "questionsasked.h"
#include "setquestions.h"
#include <QMap>
#include <gtest/gtest.h>
#include <set>

namespace {

QuestionSet quiz()
{
    QuestionSet set;
    set.name = QStringLiteral("Klasse 7b");
    set.questions = {{3, QStringLiteral("Unsere Schule"), QStringLiteral("Wie heißt der Hausmeister?"),
                      {QStringLiteral("Herr Kraus"), QStringLiteral("Herr Lang"), QStringLiteral("Frau Berg"), QStringLiteral("Herr Pohl")}, 2},
                     {9, QString(), QStringLiteral("Welcher Fluss fließt durch Wien?"),
                      {QStringLiteral("Donau"), QStringLiteral("Rhein"), QStringLiteral("Elbe"), QStringLiteral("Main")}, 3}};
    for (int i = 1; i <= 3; ++i)
        set.questions.append({12, QString(), QStringLiteral("Frage %1?").arg(i), {"a", "b", "c", "d"}, 3 + i});
    return set;
}

// How often each question of the set was asked, by its text.
struct AskedInSet : QuestionsAsked {
    QMap<QString, int> counts;
    QStringList askedFor;
    std::optional<std::vector<int>> timesAsked(int, int) override { return std::nullopt; }
    std::optional<std::vector<int>> timesAskedInSet(const QString& set, const QStringList& questions) override
    {
        askedFor << set;
        std::vector<int> result;
        for (const QString& q : questions)
            result.push_back(counts.value(q));
        return result;
    }
};

TEST(SetQuestions, ACoveredRoundTakesTheSetsQuestionWithItsCategoryOrTheRoundsOwn)
{
    SetQuestions source(quiz());
    EXPECT_EQ(source.setName(), QStringLiteral("Klasse 7b"));

    const Question own = source.question(3, 0.5);
    EXPECT_EQ(own.set, QStringLiteral("Klasse 7b"));
    EXPECT_EQ(own.number, 0);
    EXPECT_EQ(own.text, QStringLiteral("Wie heißt der Hausmeister?"));
    EXPECT_EQ(own.answers[0], QStringLiteral("Herr Kraus"));
    EXPECT_EQ(own.category, QStringLiteral("Unsere Schule"));
    EXPECT_FALSE(own.ownCategory);

    const Question fallback = source.question(9, 0.99);
    EXPECT_EQ(fallback.text, QStringLiteral("Welcher Fluss fließt durch Wien?"));
    EXPECT_EQ(fallback.category, QStringLiteral("Geografie"));
    EXPECT_TRUE(fallback.ownCategory);
}

// A practice of the set gets every question as a round would show it.
TEST(SetQuestions, AllOfASetAsRoundsShowThem)
{
    const std::vector<Question> all = SetQuestions::all(quiz());
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].set, QStringLiteral("Klasse 7b"));
    EXPECT_EQ(all[0].number, 0);
    EXPECT_EQ(all[0].category, QStringLiteral("Unsere Schule"));
    EXPECT_FALSE(all[0].ownCategory);
    EXPECT_EQ(all[1].text, QStringLiteral("Welcher Fluss fließt durch Wien?"));
    EXPECT_EQ(all[1].answers[3], QStringLiteral("Main"));
    EXPECT_EQ(all[1].category, QStringLiteral("Geografie"));
    EXPECT_TRUE(all[1].ownCategory);
    EXPECT_EQ(all[4].text, QStringLiteral("Frage 3?"));
}

TEST(SetQuestions, ARoundTheSetDoesNotCoverTakesKolibrixsOwnQuestion)
{
    SetQuestions source(quiz());
    for (int round : {1, 4, 20}) {
        const Question q = source.question(round, 0.0);
        EXPECT_TRUE(q.fromBank()) << round;
        EXPECT_EQ(q.number, 20 * round - 19) << round; // the block's first for u = 0
        EXPECT_TRUE(q.ownCategory);
    }
    EXPECT_EQ(source.question(1, 0.0).text, QStringLiteral("Wie heißt die Aufzeichnung, nach der der Regisseur bei den Aufnahmen arbeitet?"));
}

TEST(SetQuestions, ARoundDrawsUniformlyWithoutAHistoryAndTheLeastAskedWithOne)
{
    SetQuestions plain(quiz());
    EXPECT_EQ(plain.question(12, 0.0).text, QStringLiteral("Frage 1?"));
    EXPECT_EQ(plain.question(12, 0.4).text, QStringLiteral("Frage 2?"));
    EXPECT_EQ(plain.question(12, 0.99).text, QStringLiteral("Frage 3?"));

    AskedInSet asked;
    asked.counts = {{QStringLiteral("Frage 1?"), 2}, {QStringLiteral("Frage 2?"), 1}, {QStringLiteral("Frage 3?"), 2}};
    SetQuestions fresh(quiz(), &asked);
    for (double u : {0.0, 0.5, 0.99})
        EXPECT_EQ(fresh.question(12, u).text, QStringLiteral("Frage 2?")) << u;
    EXPECT_EQ(asked.askedFor.last(), QStringLiteral("Klasse 7b"));

    asked.counts[QStringLiteral("Frage 2?")] = 2; // all asked alike: any may come
    std::set<QString> drawn;
    for (double u : {0.0, 0.5, 0.99})
        drawn.insert(fresh.question(12, u).text);
    EXPECT_EQ(drawn.size(), 3u);
}

// The rounds a set leaves to Kolibrix draw its questions fresh first, as a game without a set does:
// the one question of the block not asked yet comes, whatever the random number.
TEST(SetQuestions, ARoundTheSetDoesNotCoverTakesKolibrixsLeastAskedQuestion)
{
    struct AskedInBank : AskedInSet {
        std::optional<std::vector<int>> timesAsked(int first, int last) override
        {
            std::vector<int> counts(std::size_t(last - first + 1), 3);
            counts[6] = 2; // the block's seventh
            return counts;
        }
    } asked;
    SetQuestions source(quiz(), &asked);
    for (int round : {1, 4, 20})
        for (double u : {0.0, 0.5, 0.99})
            EXPECT_EQ(source.question(round, u).number, 20 * round - 13) << round << ' ' << u;
}

} // namespace
