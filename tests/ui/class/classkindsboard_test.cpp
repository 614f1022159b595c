// A set's Wahr/Falsch question and Schätzfrage in a Klassenquiz through the real window, the set
// chosen on the new-game panel as a teacher chooses it: the board shows only the places in use.
#include "classplay.h"
#include <QDir>
#include <QFile>

namespace {

struct ClassKindsBoard : ClassPlay {
    void SetUp() override
    {
        ClassPlay::SetUp();
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
        QFile set(w.dir.filePath(QStringLiteral("fragen/Natur.csv")));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        set.write("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Art;Einheit;Toleranz\n"
                  "1;Tiere;Wale sind Fische.;Falsch;;;;Wahr/Falsch;;\n"
                  "2;Erdkunde;Wie hoch ist der Kölner Dom?;157;;;;Schätzen;Meter;10\n");
    }
    void openWithTheSet()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        w.settleSetChecks();
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = box->findText(QStringLiteral("Natur"), Qt::MatchExactly);
        ASSERT_GT(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        press(Qt::Key_F3);
        ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    }
    // The four lines round a place (top left, top right, bottom left, bottom right) shown.
    bool frameShown(int place) const
    {
        for (int side = 0; side < 4; ++side)
            if (!ui.screens->shows(ui.play.answerFrames[std::size_t(4 * place + side)]))
                return false;
        return true;
    }
    // Where the field showing the text stands on the stage.
    QPoint placeOf(const QString& text) const
    {
        for (Label* field : ui.play.answerFields)
            if (field->shownText() == text && ui.screens->shows(field))
                return field->mapTo(ui.stage, QPoint());
        ADD_FAILURE() << text.toStdString() << " is not shown";
        return {};
    }
    std::array<bool, 4> framesShown() const { return {frameShown(0), frameShown(1), frameShown(2), frameShown(3)}; }
};

TEST_F(ClassKindsBoard, WahrFalschStandsOnTheTopTwoPlacesAndTheSchaetzfrageOnNoneWhileAsked)
{
    openWithTheSet();
    join(QStringLiteral("Anna"));
    press(Qt::Key_Return); // "Los geht's"
    ASSERT_EQ(room.round(), 1);
    const QPoint wahr = placeOf(QStringLiteral("Wahr")), falsch = placeOf(QStringLiteral("Falsch"));
    EXPECT_EQ(wahr.y(), falsch.y()); // side by side, "Wahr" left
    EXPECT_LT(wahr.x(), falsch.x());
    EXPECT_LT(wahr.y(), ui.play.answerFrames[8]->mapTo(ui.stage, QPoint()).y()); // above the bottom-left place
    EXPECT_EQ(framesShown(), (std::array<bool, 4>{true, true, false, false}));
    tap(QStringLiteral("Anna"), QStringLiteral("Falsch"));
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    EXPECT_EQ(framesShown(), (std::array<bool, 4>{true, true, false, false}));

    press(Qt::Key_Return); // "Weiter"
    ASSERT_EQ(room.round(), 2);
    EXPECT_EQ(framesShown(), (std::array<bool, 4>{false, false, false, false}));
}

} // namespace
