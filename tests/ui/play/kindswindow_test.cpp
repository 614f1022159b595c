// A set's Wahr/Falsch question and Schätzfrage through the real window, in a game and in Üben,
// by keys alone and by clicks, with what a screen reader hears of each.
#include "answerplaces.h"
#include "gameplay.h"
#include "practiceview.h"
#include "classestimates.h"
#include "reviewwords.h"
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

namespace {

// Round 1 a statement whose right answer is "Falsch", round 2 a Schätzfrage, round 3 four answers.
const QByteArray KindsSet = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Art;Einheit;Toleranz\n"
                            "1;Die Donau fließt in die Nordsee.;Falsch;;;;Wahr/Falsch;;\n"
                            "2;Wie hoch ist der Kölner Dom?;157;;;;Schätzen;Meter;10\n"
                            "3;Was ist 2 + 2?;4;3;5;6;;;\n";

// Every case below runs twice, once by keys and once by clicks; the parameter is true for keys.
// The helpers take care of the difference, so a case states its steps and expectations once. A
// case first calls startWithSet, which leaves it on the open question of round 1 of KindsSet.
struct KindsWindow : GamePlay, ::testing::WithParamInterface<bool> {
    bool byKeys() const { return GetParam(); }
    void SetUp() override
    {
        // This override hides the base's SetUp, so it is called here; without it the intro would
        // not be closed. The window is a member and exists before SetUp runs, so the set's file is
        // written while the window is already up.
        GamePlay::SetUp();
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
        QFile f(QDir(w.dir.filePath(QStringLiteral("fragen"))).filePath(QStringLiteral("Kinds.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content is written out at the latest when f goes out of scope at the end of SetUp,
        // before the case's body runs.
        f.write(KindsSet);
    }
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
    }
    void startWithSet()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        w.settleSetChecks();
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = box->findText(QStringLiteral("Kinds"), Qt::MatchExactly);
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand to make this count as the player's pick.
        emit box->activated(index);
        ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
        showQuestion();
    }
    // Asks by place, not by answer: answerFields[0] is the right answer wherever the layout put
    // it, while slot 0 is the top left place whichever answer stands there.
    Label* fieldIn(int slot) const { return w.window->board().fieldAt(slot); }
    bool shown(QWidget* part) const { return ui.screens->shows(part); }
    static QString spoken(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    // Answers "Wahr" (1, top left) or "Falsch" (2, top right) as the player does.
    void answerTrueFalse(int key)
    {
        // Key and slot differ by one: for 2 the key is Key_0 + 2, the digit 2, and the click goes
        // to slot 1, the top right.
        if (byKeys())
            press(Qt::Key(Qt::Key_0 + key));
        else
            ASSERT_TRUE(clickLikePlayer(fieldIn(key - 1)));
    }
    // Types into the number's box, as the player does: by clicks the box is clicked first.
    void typeNumber(const QString& typed)
    {
        QLineEdit* box = ui.estimate.box;
        if (!byKeys())
            ASSERT_TRUE(clickLikePlayer(box));
        // Checked in both runs: by keys nothing has clicked the box, so the question itself must
        // have given it the focus.
        ASSERT_TRUE(box->hasFocus());
        // A refused entry may still stand in the box; without the clearing, "150,5 Meter" typed
        // after "hoch" could be added to it.
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// Goes through the three rounds of KindsSet in one game, so that each change of kind is seen too:
// what one kind brings onto the board has to be gone when the next question is shown.
TEST_P(KindsWindow, AGameAsksWahrFalschOnTheTopTwoPlacesAndASchaetzfrageByItsNumber)
{
    startWithSet();
    // The right answer is "Falsch", yet it stands second: the two places go by the words and not
    // by which one is right.
    EXPECT_EQ(fieldIn(AnswerLayouts::TopLeft)->shownText(), QStringLiteral("Wahr"));
    EXPECT_EQ(fieldIn(AnswerLayouts::TopRight)->shownText(), QStringLiteral("Falsch"));
    EXPECT_FALSE(shown(fieldIn(AnswerLayouts::BottomLeft)));
    EXPECT_FALSE(shown(fieldIn(AnswerLayouts::BottomRight)));
    EXPECT_FALSE(shown(ui.play.placeKeys[2]));
    EXPECT_FALSE(ui.play.leftJoker->isEnabled());
    EXPECT_EQ(ui.play.leftJoker->toolTip(), QStringLiteral("Bei Wahr/Falsch gibt es keinen 50/50-Joker."));
    EXPECT_EQ(spoken(ui.play.rightJoker), QStringLiteral("50/50-Joker rechts: Bei Wahr/Falsch gibt es keinen 50/50-Joker."));
    EXPECT_TRUE(shown(ui.estimate.jokerNote));
    EXPECT_TRUE(ui.notice->text().endsWith(QStringLiteral("Antwort 2: Falsch Bei Wahr/Falsch gibt es keinen 50/50-Joker.")))
        << ui.notice->text().toStdString();
    press(Qt::Key_J);
    press(Qt::Key_3); // no third answer
    EXPECT_TRUE(game.questionOpen());
    EXPECT_EQ(game.jokersLeft(), 2);
    answerTrueFalse(2);
    ASSERT_EQ(game.round(), 2) << "Falsch was right";

    showQuestion();
    EXPECT_TRUE(shown(ui.estimate.box));
    EXPECT_EQ(ui.estimate.unit->shownText(), QStringLiteral("Meter"));
    EXPECT_FALSE(shown(ui.play.answerFields[0])) << "the right number before the guess";
    EXPECT_EQ(spoken(ui.estimate.box), QStringLiteral("Deine Schätzung in Meter"));
    EXPECT_TRUE(ui.notice->text().contains(QStringLiteral("Schätzfrage. Deine Schätzung in Meter: Zahl eingeben, dann Enter.")))
        << ui.notice->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), ui.estimate.box);
    // An entry that is no number is refused and not judged: the note says why and the question
    // stays open for another try.
    typeNumber(QStringLiteral("hoch"));
    EXPECT_EQ(ui.estimate.note->shownText(), QStringLiteral("„hoch“ ist keine Zahl."));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("„hoch“ ist keine Zahl."));
    ASSERT_TRUE(game.questionOpen());
    // The decimal comma and the typed unit are accepted. The tolerance is 10 % of 157, that is
    // 15.7, so the bounds lie at 141.3 and 172.7; 150.5 is 6.5 away and counts as right.
    typeNumber(QStringLiteral("150,5 Meter"));
    ASSERT_EQ(game.round(), 3) << "within 10 % of 157";
    // The round has already moved on to 3, but the board shows the answered question until
    // showQuestion steps on. Field 0 now carries the right number and field 1 the player's guess,
    // green since it was near enough.
    EXPECT_EQ(ui.play.answerFields[0]->shownText(), QStringLiteral("157 Meter"));
    EXPECT_EQ(ui.play.answerFields[1]->shownText(), QStringLiteral("Geschätzt: 150,5 Meter"));
    EXPECT_TRUE(shown(ui.play.answerFields[1]));
    EXPECT_FALSE(shown(ui.estimate.box));
    EXPECT_TRUE(isColour(ui.play.answerFields[1], Colours::Green));

    showQuestion(); // four answers again, and the jokers with them
    EXPECT_TRUE(ui.play.leftJoker->isEnabled());
    EXPECT_EQ(spoken(ui.play.leftJoker), QStringLiteral("50/50-Joker links"));
    EXPECT_FALSE(shown(ui.estimate.jokerNote));
    EXPECT_TRUE(shown(fieldIn(AnswerLayouts::BottomRight)));
    EXPECT_FALSE(shown(ui.estimate.box));
}

TEST_P(KindsWindow, AGuessBeyondTheToleranceLosesWithTheRightNumberShown)
{
    startWithSet();
    answerTrueFalse(2);
    showQuestion();
    // 200 is 43 away from 157, well over the 15.7 allowed.
    typeNumber(QStringLiteral("200"));
    ASSERT_EQ(game.phase(), Game::Phase::Over);
    EXPECT_TRUE(isColour(ui.play.answerFields[1], Colours::Red));
    EXPECT_TRUE(isColour(ui.play.answerFields[0], Colours::Green));
    EXPECT_TRUE(ui.notice->text().startsWith(QStringLiteral("Falsch. Richtig ist: 157 Meter. Geschätzt: 200 Meter.")))
        << ui.notice->text().toStdString();
    // The record holds the lost round as well: the statement of round 1, then this Schätzfrage
    // with its guess.
    ASSERT_EQ(game.record().size(), 2u);
    EXPECT_EQ(game.record().back().guess, 200.0);
}

TEST_P(KindsWindow, UebenAsksEachKindAsTheGameDoes)
{
    startWithSet(); // the set is checked and playable: its questions are there to practise
    // The game is left in the middle of round 1, before any end screen with its "Noch mal" button,
    // so calls take the window back to the welcome screen.
    game.playAgain();
    ui.screens->show(Screen::Welcome);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
    ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
    QListWidget* choices = ui.practice.choices;
    const QList<QListWidgetItem*> found = choices->findItems(QStringLiteral("Fragenset: Kinds"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    choices->setCurrentItem(found.front());
    ASSERT_TRUE(clickLikePlayer(ui.practice.goButton));
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    // Each question is recognised by its text, so the loop does not rely on the order in which
    // they are asked.
    for (int i = 0; i < 3; ++i) {
        const QString question = ui.play.questionText->shownText();
        SCOPED_TRACE(question.toStdString());
        if (question.startsWith(QStringLiteral("Die Donau"))) {
            EXPECT_FALSE(shown(fieldIn(AnswerLayouts::BottomLeft)));
            answerTrueFalse(1); // "Wahr": wrong
            EXPECT_EQ(ui.notice->text(), QStringLiteral("Falsch. Richtig ist: Falsch."));
        } else if (question.startsWith(QStringLiteral("Wie hoch"))) {
            EXPECT_TRUE(shown(ui.estimate.box));
            EXPECT_FALSE(shown(ui.play.answerFields[0]));
            typeNumber(QStringLiteral("nix"));
            EXPECT_EQ(ui.estimate.note->shownText(), QStringLiteral("„nix“ ist keine Zahl."));
            // After the refused "nix" the same question takes a second entry; 160 is 3 away from
            // 157 and so right.
            typeNumber(QStringLiteral("160"));
            EXPECT_EQ(ui.notice->text(), QStringLiteral("Richtig."));
            EXPECT_EQ(ui.play.answerFields[1]->shownText(), QStringLiteral("Geschätzt: 160 Meter"));
            EXPECT_EQ(ui.practice.rightAnswer->shownText(), QStringLiteral("Richtig ist: 157 Meter"));
        } else {
            EXPECT_TRUE(shown(fieldIn(AnswerLayouts::BottomLeft)));
            EXPECT_FALSE(shown(ui.estimate.box));
            // The right answer "4" is looked for on all four slots. The slot found also gives the
            // key: slot 2 is Key_1 + 2, the digit 3.
            const int right = [&] {
                for (int slot = 0; slot < 4; ++slot)
                    if (fieldIn(slot)->shownText() == QStringLiteral("4"))
                        return slot;
                return 0;
            }();
            if (byKeys())
                press(Qt::Key(Qt::Key_1 + right));
            else
                ASSERT_TRUE(clickLikePlayer(fieldIn(right)));
        }
        ASSERT_EQ(ui.screens->current(), Screen::PracticeAnswered);
        if (byKeys())
            press(Qt::Key_Return);
        else
            ASSERT_TRUE(clickLikePlayer(ui.practice.nextButton));
    }
    ASSERT_EQ(ui.screens->current(), Screen::PracticeDone);
    // The statement was answered wrong, the other two right, which makes 2 of 3. Only the first 14
    // characters are compared, so the rest of the summary may vary.
    EXPECT_EQ(ui.practice.summary->shownText().left(14), QStringLiteral("2 von 3 richti"));
}

// A class Schätzfrage's verdict: the guesses on the board's line, the closest told to a screen reader.
TEST(ClassEstimatesLine, TellsTheClosestAndEveryGuessWithItsPoints)
{
    TestWindow w;
    RoundVerdict verdict;
    Question& q = verdict.question.question;
    q.kind = QuestionKind::Estimate;
    q.estimate = {200, QStringLiteral("Meter"), 10};
    q.answers = {QStringLiteral("200 Meter"), {}, {}, {}};
    // Points are in tenths: 600 reads as 60 and 464 as 46,4. Anna is 5 off the right 200, Ben 60.
    verdict.guesses = {{1, QStringLiteral("Anna"), 205, 600, true, true}, {2, QStringLiteral("Ben"), 260, 464, false, false}};
    NumberLine& line = *w.ui.estimate.classGuesses;
    EXPECT_EQ(ClassEstimates::show(line, verdict), QStringLiteral("Am nächsten: Anna mit 205 Meter."));
    EXPECT_EQ(line.accessibleDescription(),
              QStringLiteral("Richtig ist 200 Meter. Anna: 205 Meter, 60 Punkte, am nächsten. Ben: 260 Meter, 46,4 Punkte."));
    q.kind = QuestionKind::Choice;
    EXPECT_EQ(ClassEstimates::show(line, verdict), QString());
}

// The Rückblick's words of a Schätzfrage: the guess with its unit, and a class's guesses.
TEST(ReviewWordsOfKinds, TheGuessAsPlayedAndTheClassesGuessesClosestFirst)
{
    RoundRecord r;
    r.kind = QuestionKind::Estimate;
    r.estimate = {157, QStringLiteral("Meter"), 10};
    r.answers = {QStringLiteral("157 Meter"), {}, {}, {}};
    // Index 1 is the guess's place, but answers[1] is empty here, so the words have to come from
    // the guess; 1234.5 gets a decimal comma and no thousands separator.
    r.chosen = 1;
    r.guess = 1234.5;
    EXPECT_EQ(ReviewWords::chosen(r), QStringLiteral("1234,5 Meter"));
    EXPECT_EQ(ReviewWords::guesses(r, {160, 150}), QStringLiteral("160 und 150 Meter geschätzt."));
    EXPECT_EQ(ReviewWords::guesses(r, {}), QString());
    // Of these 12 guesses ten are written out in the sentence and the remaining 2 are only
    // counted.
    const std::vector<double> many(12, 1.5);
    EXPECT_EQ(ReviewWords::guesses(r, many),
              QStringLiteral("1,5, 1,5, 1,5, 1,5, 1,5, 1,5, 1,5, 1,5, 1,5 und 1,5 Meter (und 2 weitere) geschätzt."));
    r.kind = QuestionKind::TrueFalse;
    // With no guess set, the words come from the chosen answer itself, answers[1].
    r.guess.reset();
    r.answers = {QStringLiteral("Falsch"), QStringLiteral("Wahr"), {}, {}};
    EXPECT_EQ(ReviewWords::chosen(r), QStringLiteral("Wahr"));
}

INSTANTIATE_TEST_SUITE_P(ByKeysAndByClicks, KindsWindow, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByKeys" : "ByClicks"; });

}
