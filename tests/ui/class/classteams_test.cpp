// Teams in the Klassenquiz through the real window, with real phones on the real port: the
// lobby's choice and names by keys, the phones' teams beside their names, "Team wechseln" (T),
// the teams' ranking on the verdict, the teams on the podium and their lines beside the whole
// ranking after it, and a lobby without teams as before.
// With KOLIBRIX_SHOTS=DIR the lobby, a verdict and the end are saved there as pictures.
#include "classplay.h"
#include <QComboBox>
#include <QLineEdit>

namespace {

struct ClassTeams : ClassPlay {
    void focusOn(QWidget* part)
    {
        for (int i = 0; i < 30 && ui.window->focusWidget() != part; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(ui.window->focusWidget(), part);
    }
    void shot(const char* name)
    {
        const QString folder = qEnvironmentVariable("KOLIBRIX_SHOTS");
        if (!folder.isEmpty())
            ui.window->grab().save(QStringLiteral("%1/window-%2.png").arg(folder, QLatin1String(name)));
    }
    QStringList lines(const std::array<NameLabel*, 6>& labels) const
    {
        QStringList texts;
        for (NameLabel* l : labels)
            if (!l->drawnText().isEmpty())
                texts << l->drawnText();
        return texts;
    }
};

TEST_F(ClassTeams, TeacherChoosesAndNamesTeamsByKeysAndMovesAPlayerWithT)
{
    open(Way::Click);
    EXPECT_EQ(ui.teams.count->currentText(), QStringLiteral("keine"));
    EXPECT_FALSE(ui.teams.names[0]->isVisible());
    focusOn(ui.teams.count);
    press(Qt::Key_Down); // "2 Teams"
    press(Qt::Key_Down); // "3 Teams"
    ASSERT_EQ(room.teams().size(), 3u);
    EXPECT_TRUE(ui.teams.names[2]->isVisible());
    EXPECT_FALSE(ui.teams.names[3]->isVisible());
    // Typing a name takes every letter, J, N and T among them, and Enter takes the name without
    // starting the game.
    focusOn(ui.teams.names[0]);
    ui.teams.names[0]->selectAll();
    QTest::keyClicks(ui.teams.names[0], QStringLiteral("Jaguare Nord"));
    press(Qt::Key_Return);
    EXPECT_EQ(ui.screens->current(), Screen::ClassLobby);
    EXPECT_EQ(room.teams()[0].name, QStringLiteral("Jaguare Nord"));
    EXPECT_EQ(room.teams()[1].name, QStringLiteral("Team Blau"));
    // A name that will not do takes its default again.
    ui.teams.names[1]->selectAll();
    QTest::keyClick(ui.teams.names[1], Qt::Key_Delete);
    press(Qt::Key_Return);
    EXPECT_EQ(ui.teams.names[1]->text(), QStringLiteral("Team Blau"));

    joinTeam(QStringLiteral("Anna"), 1);
    joinTeam(QStringLiteral("Ben"), 3);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Anna · Jaguare Nord"), QStringLiteral("Ben · Team Grün")}));
    EXPECT_FALSE(ui.klass.players->item(0)->icon().isNull());
    shot("lobby-teams");
    focusOn(ui.klass.players);
    ui.klass.players->setCurrentRow(1);
    press(Qt::Key_T);
    EXPECT_EQ(listed().value(1), QStringLiteral("Ben · Jaguare Nord"));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("Ben spielt jetzt für Jaguare Nord."));
    ASSERT_TRUE(clickLikePlayer(ui.teams.moveButton));
    EXPECT_EQ(listed().value(1), QStringLiteral("Ben · Team Blau"));
}

TEST_F(ClassTeams, VerdictAndEndShowTheTeamsRankingBesideThePlayers)
{
    open(Way::Click);
    ui.teams.count->setCurrentIndex(1); // 2 Teams
    joinTeam(QStringLiteral("Anna"), 1);
    joinTeam(QStringLiteral("Ben"), 1);
    joinTeam(QStringLiteral("Cem"), 2);
    ASSERT_TRUE(clickLikePlayer(ui.klass.goButton));
    tickClock(10);
    tap(QStringLiteral("Anna"), answer(0)); // 590
    tap(QStringLiteral("Cem"), answer(0));  // 590
    tap(QStringLiteral("Ben"), answer(1));
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    EXPECT_EQ(lines(ui.teams.verdictLines),
              // Each name set apart from the words around it, as every name of the ranking.
              (QStringList{QStringLiteral("1. \u2068Team Blau\u2069 – 59 Punkte"), QStringLiteral("2. \u2068Team Rot\u2069 – 29,5 Punkte")}));
    for (NameLabel* line : ui.teams.verdictLines)
        EXPECT_TRUE(ui.screens->shows(line));
    // In the team's colour, the name beside it.
    EXPECT_EQ(ui.teams.verdictLines[0]->foreColor(), QColor(QStringLiteral("#6cb4ff")));
    EXPECT_EQ(ui.teams.verdictLines[1]->foreColor(), QColor(QStringLiteral("#ff5c5c")));
    shot("verdict-teams");
    for (int r = 2; r <= 20; ++r) {
        press(Qt::Key_Return);
        tickClock(300);
    }
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    // The teams stand on the podium, the players' ranking and the teams' lines after it.
    ASSERT_EQ(ui.klass.podiumSteps->places(), 2);
    EXPECT_EQ(ui.klass.podiumSteps->names()[0]->caption(), QStringLiteral("1. Team Blau – 559 Punkte"));
    EXPECT_EQ(ui.klass.podiumSteps->names()[1]->caption(), QStringLiteral("2. Team Rot – 529,5 Punkte"));
    EXPECT_TRUE(ui.klass.podiumSteps->isVisible());
    EXPECT_FALSE(ui.teams.endHeading->isVisible());
    shot("podium-teams");
    w.window->classView().endCelebration();
    EXPECT_FALSE(ui.klass.podiumSteps->isVisible());
    EXPECT_TRUE(ui.klass.ranking->isVisible());
    EXPECT_EQ(ui.klass.ranking->count(), 3);
    EXPECT_TRUE(ui.teams.endHeading->isVisible());
    EXPECT_EQ(lines(ui.teams.endLines),
              (QStringList{QStringLiteral("1. \u2068Team Blau\u2069 – 559 Punkte"), QStringLiteral("2. \u2068Team Rot\u2069 – 529,5 Punkte")}));
    shot("end-teams");
}

TEST_F(ClassTeams, WithoutTeamsTheLobbyVerdictAndEndShowNone)
{
    open(Way::Click);
    join(QStringLiteral("Anna"));
    EXPECT_FALSE(ui.teams.moveButton->isVisible());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Anna")});
    press(Qt::Key_T); // nothing to move
    ASSERT_TRUE(clickLikePlayer(ui.klass.goButton));
    tap(QStringLiteral("Anna"), answer(0));
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    for (NameLabel* line : ui.teams.verdictLines)
        EXPECT_FALSE(ui.screens->shows(line));
    EXPECT_EQ(ui.klass.topFive[0]->twipsWidth(), 6495);
    shot("verdict-plain");
}

} // namespace
