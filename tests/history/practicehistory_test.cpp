// A practice as the window runs it: the choice from the history's boxes, the practice's answers
// written back one by one. What went wrong comes back until it sits; nothing else changes.
#include "fixturegames.h"
#include "game.h"
#include "practicechoice.h"
#include "setquestions.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace {

// Plays a practice of `choice` on `history`, answering right where `right` says so.
struct Practising {
    GameHistory& history;
    Random random{11};
    Practice practice{random};

    explicit Practising(GameHistory& h) : history(h)
    {
        QObject::connect(&practice, &Practice::answered,
                         [this](const Question& q, bool right) { ASSERT_TRUE(history.storePracticeAnswer(q, right)); });
    }
    std::vector<Question> chosen(const PracticeChoice& choice)
    {
        const std::optional<QuestionBoxes> boxes = history.boxes();
        EXPECT_TRUE(boxes);
        return boxes ? choice.pick(*boxes, random) : std::vector<Question>{};
    }
    // The questions asked, in order; each answered right unless `wrong` says otherwise.
    std::vector<int> play(const PracticeChoice& choice, const std::function<bool(const Question&)>& right)
    {
        std::vector<int> asked;
        practice.start(chosen(choice));
        while (practice.phase() == Practice::Phase::Asking) {
            asked.push_back(practice.question().number);
            const bool r = right(practice.question());
            AnswerLayouts::Slot slot = AnswerLayouts::slotOf(practice.layout(), r ? 0 : 2);
            practice.answer(slot);
            practice.next();
        }
        return asked;
    }
    int box(int number) { return history.boxes().value_or(QuestionBoxes()).of(QuestionKey::bank(number)); }
};

bool allRight(const Question&) { return true; }

TEST_F(HistoryFolder, WhatWentWrongComesBackUntilItSits)
{
    GameHistory history(path);
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 20, "RRW"))); // lost at round 3: question 41
    Practising p(history);

    EXPECT_EQ(p.play(PracticeChoice::wrongAnswered(), allRight), std::vector<int>{41});
    EXPECT_TRUE(p.chosen(PracticeChoice::wrongAnswered()).empty()) << "nothing to practise there";
    EXPECT_EQ(p.box(41), 2);

    // Practices of its category, the lowest boxes first: the nineteen never asked come first.
    std::vector<int> boxesAfterItsAnswers;
    for (int practice = 0; practice < 10 && p.box(41) < 5; ++practice)
        for (int number : p.play(PracticeChoice::category(3), allRight))
            if (number == 41)
                boxesAfterItsAnswers.push_back(p.box(41));
    EXPECT_EQ(boxesAfterItsAnswers, (std::vector<int>{3, 4, 5})) << "three more right answers and it sits";
    for (const Question& q : p.chosen(PracticeChoice::category(3)))
        EXPECT_NE(q.number, 41) << "what sits is not practised";
}

// A game of the real core with a set, lost at round 3 on the set's question: the practice of
// what went wrong, given the set's questions as the file gives them, holds exactly that one.
TEST_F(HistoryFolder, ASetsQuestionAnsweredWrongInAGameComesBackForPractice)
{
    QuestionSet quiz;
    quiz.name = QStringLiteral("Klasse 7b");
    for (int round = 1; round <= 3; ++round)
        quiz.questions.append({round, QString(), QStringLiteral("Frage zu Runde %1?").arg(round),
                               {QStringLiteral("ja"), QStringLiteral("nein"), QStringLiteral("vielleicht"), QStringLiteral("nie")}, round + 1});
    GameHistory history(path);
    SetQuestions source(quiz, &history);
    Random random(4);
    Game game(random);
    game.setQuestionSource(&source);
    QObject::connect(&game, &Game::finished,
                     [&] { ASSERT_TRUE(history.store(PlayedGame::fromFinished(game, QDateTime::currentDateTimeUtc()))); });
    game.start(QStringLiteral("Anna"));
    while (game.phase() != Game::Phase::Over) {
        game.transitionTick();
        if (game.questionOpen())
            game.answer(game.round() < 3 ? Game::A : Game::C);
    }
    ASSERT_EQ(history.games().size(), 1u);

    Practising p(history);
    const std::vector<Question> chosen = p.chosen(PracticeChoice::wrongAnswered(SetQuestions::all(quiz)));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].set, QStringLiteral("Klasse 7b"));
    EXPECT_EQ(chosen[0].text, QStringLiteral("Frage zu Runde 3?"));
    EXPECT_EQ(PracticeChoice::set(SetQuestions::all(quiz)).figures(*history.boxes()).toPractise, 3);
}

// Every row of `table`, each as its values joined, read through a connection of its own.
QStringList rowsOf(const QString& path, const QString& table)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        // The table's name is one of this test's own, never outside input.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table)));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(QLatin1Char('|')));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return rows;
}

TEST_F(HistoryFolder, APracticeAddsNoGameAndChangesNoHighScoreTableNorTheScoreFile)
{
    const QString scoreFile = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    const QByteArray scores = "[Highscores]\r\nName1=Anna\r\nPunkte1=120\r\n";
    writeFileBytes(scoreFile, scores);
    const PlayedGame withSet = setGame(QStringLiteral("Ben"), 40, QStringLiteral("Tiere"),
                                       {"Hund?", "Katze?", "Maus?", "Pferd?"}, "RWRR");
    std::vector<Question> tiere; // the set as its file gives it
    for (const RoundRecord& r : withSet.rounds)
        tiere.push_back({0, r.questionSet, r.category, false, r.question, r.answers});
    GameHistory history(path);
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 120, "RRRW")));
    ASSERT_TRUE(history.store(withSet));
    ASSERT_EQ(history.highscores(QStringLiteral("Tiere"))[0].name, QStringLiteral("Ben"));
    const QString tables[] = {"games", "rounds", "set_highscores", "settings"};
    std::vector<QStringList> before;
    for (const QString& table : tables)
        before.push_back(rowsOf(path, table));
    const std::optional<QuestionBoxes> boxesBefore = history.boxes();

    Practising p(history);
    int asked = 0;
    auto everyOther = [n = 0](const Question&) mutable { return ++n % 2 == 0; };
    asked += int(p.play(PracticeChoice::wrongAnswered(tiere), everyOther).size());
    asked += int(p.play(PracticeChoice::set(tiere), everyOther).size());
    asked += int(p.play(PracticeChoice::category(1), everyOther).size());
    EXPECT_EQ(asked, 2 + 4 + 10);
    EXPECT_NE(history.boxes()->asked(), boxesBefore->asked()) << "the practices moved boxes";

    for (std::size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(rowsOf(path, tables[i]), before[i]) << tables[i].toStdString();
    EXPECT_EQ(history.games().size(), 2u);
    EXPECT_EQ(fileBytes(scoreFile), scores);
}

} // namespace
