// "OK" never reads a file: a chosen set whose file changed a moment before is shown as being
// checked, and the game starts once its check is in, with the set as it is now; a set that turns
// out faulty starts nothing and is told; choosing again forgets the start that waited.
#include "gameplay.h"
#include "notice.h"
#include "questionschoice.h"
#include <QDir>
#include <QFile>

namespace {

// Plays the new-game panel through clicks and combo box signals while the tests decide when set
// checks finish. choose() leaves a checked set selected, a second putSet() changes its file behind
// that check, and OK then leaves a start waiting. settleSetChecks() brings in the result, so
// whatever is expected of the waiting state has to be tested before that call. This constant is
// the playable base set, to which the tests append one more row.
const QByteArray Erdkunde = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n"
                            "1;Erdkunde;Wie heißt die Hauptstadt von Frankreich?;Paris;Lyon;Nizza;Lille\n";

struct SetWaits : GamePlay {
    // The base class is built before this member, so w.dir can already be used here; the folder
    // itself is first made by putSet().
    QDir fragen{w.dir.filePath(QStringLiteral("fragen"))};

    void putSet(const QByteArray& bytes)
    {
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
        QFile f(fragen.filePath(QStringLiteral("Erdkunde.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // WriteOnly truncates, so a second call replaces the whole set, and the bytes are flushed
        // when f closes at the end of the function.
        f.write(bytes);
    }
    // The set checked and chosen on the new-game panel.
    void choose()
    {
        putSet(Erdkunde);
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        // An entry still being checked carries a suffix, so the exact search for the bare name
        // below needs the check finished.
        w.settleSetChecks();
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = box->findText(QStringLiteral("Erdkunde"), Qt::MatchExactly);
        // Index 0 is Kolibrix-Fragen and -1 means not found, so a set of the player's own is above
        // 0.
        ASSERT_GT(index, 0);
        box->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user.
        emit box->activated(index);
    }
    QString shownChoice() const { return ui.newGame.questionsChoice->currentText(); }
};

TEST_F(SetWaits, ASetChangedAMomentBeforeOkPlaysOnceItsCheckIsIn)
{
    choose();
    putSet(Erdkunde + "2;Erdkunde;Wo liegt Rom?;Italien;Spanien;Peru;Chile\n"); // saved again, no look since
    QFile other(fragen.filePath(QStringLiteral("Musik.csv")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(Erdkunde);
    other.close();
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    EXPECT_FALSE(game.running()) << "nothing is read on the window's thread";
    EXPECT_EQ(ui.screens->current(), Screen::NewGame);
    EXPECT_EQ(shownChoice(), QStringLiteral("Erdkunde – wird geprüft …"));
    QStringList entries;
    for (int i = 0; i < ui.newGame.questionsChoice->count(); ++i)
        entries << ui.newGame.questionsChoice->itemText(i);
    EXPECT_EQ(entries, QStringList({QStringLiteral("Kolibrix-Fragen"), QStringLiteral("Erdkunde – wird geprüft …")}))
        << "another set being checked waits on Eigene Fragen, not in the choice";
    EXPECT_EQ(ui.notice->text(), QStringLiteral("„Erdkunde“ wird geprüft … das Spiel beginnt, sobald die Prüfung fertig ist."));

    w.settleSetChecks();
    ASSERT_TRUE(game.running()) << "the game starts once the check is in";
    EXPECT_EQ(ui.play.neutralCategoryName->shownText(), QStringLiteral("Erdkunde"));
    EXPECT_EQ(w.window->questionsChoice().chosenSet(), QStringLiteral("Erdkunde"));
}

TEST_F(SetWaits, ASetThatTurnsOutFaultyStartsNothingAndIsTold)
{
    choose();
    // This row differs from the one that plays in the test above only in its round, 21 instead of
    // 2.
    putSet(Erdkunde + "21;Erdkunde;Wo liegt Rom?;Italien;Spanien;Peru;Chile\n");
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    w.settleSetChecks();
    EXPECT_FALSE(game.running()) << "never Kolibrix's own questions without a word";
    EXPECT_EQ(ui.screens->current(), Screen::NewGame);
    EXPECT_EQ(shownChoice(), QStringLiteral("Kolibrix-Fragen"));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("„Erdkunde“ ist nicht spielbar: wähle andere Fragen."));
}

TEST_F(SetWaits, ChoosingAgainForgetsTheStartThatWaited)
{
    choose();
    putSet(Erdkunde + "2;Erdkunde;Wo liegt Rom?;Italien;Spanien;Peru;Chile\n");
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    EXPECT_TRUE(w.window->questionsChoice().waiting());
    emit ui.newGame.questionsChoice->activated(0); // Kolibrix-Fragen
    EXPECT_FALSE(w.window->questionsChoice().waiting());
    // The check finishes only after the new choice, so a start that was still remembered would
    // show here.
    w.settleSetChecks();
    EXPECT_FALSE(game.running());
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    EXPECT_TRUE(game.running());
    EXPECT_TRUE(ui.play.neutralCategoryName->isHidden()) << "Kolibrix's own questions, as chosen";
}

} // namespace
