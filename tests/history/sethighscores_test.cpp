// Each set's own five places, kept in the history file by the rule of Kolibrix's table: a game
// enters above every entry with the same points, 16-bit points, the name as typed; Kolibrix's
// own games never enter one and the score file is never touched.
#include "fixturegames.h"

namespace {

// One game to store, with the answer enteredPlace() must give right after it. The place is that of
// the moment, not the final one: Ben's 100 enters at 1 in "ties go above" and ends at place 5.
struct Entered {
    const char* name;
    int points;
    int place; // the place it takes, 0 when it stays out
};

// The games are stored in the order listed, which matters for ties. Points are expected as text
// because the table's entries hold them as text.
struct TableCase {
    const char* what;
    std::vector<Entered> games;
    std::array<const char*, 5> points, names;
};

// The pointer to member picks points or names, so both columns share one comparison and a failure
// shows all five places at once.
std::array<QString, 5> column(const SetHighscoreTable::Entries& places, QString HighscoreEntry::*part)
{
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < 5; ++i)
        texts[i] = places[i].*part;
    return texts;
}

// The literals are read as UTF-8, the same way the names are turned into QString when stored;
// otherwise "Zoë" would not match.
std::array<QString, 5> texts(const std::array<const char*, 5>& literal)
{
    std::array<QString, 5> list;
    for (std::size_t i = 0; i < 5; ++i)
        list[i] = QString::fromUtf8(literal[i]);
    return list;
}

TEST(SetHighscores, EnterByTheRuleOfKolibrixsTable)
{
    const char* none = "No Name";
    // A fresh table holds five entries of 0 points, so 0 enters at place 1 while -1 and -32768
    // stay out. In "ties go above", Finn's 300 meets 500, 300, 300, 100 and enters above both
    // equal entries, at place 2. With A to E filling the table, F's 10 ties with E at place 5 and
    // pushes E out; G's 9 is below it and gets 0.
    const TableCase cases[] = {
        {"nothing entered", {}, {"0", "0", "0", "0", "0"}, {none, none, none, none, none}},
        {"a fresh table takes 0 at place 1", {{"Anna", 0, 1}}, {"0", "0", "0", "0", "0"}, {"Anna", none, none, none, none}},
        {"below a fresh table's zeros stays out", {{"Anna", -1, 0}}, {"0", "0", "0", "0", "0"}, {none, none, none, none, none}},
        {"ties go above",
         {{"Ben", 100, 1}, {"Cleo", 300, 1}, {"Dora", 300, 1}, {"Emil", 500, 1}, {"Finn", 300, 2}},
         {"500", "300", "300", "300", "100"}, {"Emil", "Finn", "Dora", "Cleo", "Ben"}},
        {"place 5's points replace place 5; less stays out",
         {{"A", 50, 1}, {"B", 40, 2}, {"C", 30, 3}, {"D", 20, 4}, {"E", 10, 5}, {"F", 10, 5}, {"G", 9, 0}},
         {"50", "40", "30", "20", "10"}, {"A", "B", "C", "D", "F"}},
        {"16-bit points and the name as typed",
         {{"  Anna  ", 32767, 1}, {"O'Brien\"; DROP TABLE set_highscores; --", 1, 2}, {"Zoë", -32768, 0}},
         {"32767", "1", "0", "0", "0"}, {"  Anna  ", "O'Brien\"; DROP TABLE set_highscores; --", none, none, none}},
    };
    for (const TableCase& c : cases) {
        // Every case uses the set name "Quiz", so each needs a folder of its own or the places of
        // the case before would still be there.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));
        {
            GameHistory history(path);
            for (const Entered& game : c.games) {
                // The points are handed in and need not follow from the answers: each game is a
                // single wrong round, whatever its score.
                ASSERT_TRUE(history.store(setGame(QString::fromUtf8(game.name), game.points, QStringLiteral("Quiz"),
                                                  {QStringLiteral("Frage?")}, "W")));
                // The place belongs to the latest store, so it has to be read before the next game
                // goes in.
                EXPECT_EQ(history.enteredPlace(), game.place) << c.what << ": " << game.name;
            }
        }
        // The history that stored the games is closed by now; a second one opened on the same path
        // shows that the places were written to the file.
        const SetHighscoreTable::Entries places = GameHistory(path).highscores(QStringLiteral("Quiz"));
        EXPECT_EQ(column(places, &HighscoreEntry::points), texts(c.points)) << c.what;
        EXPECT_EQ(column(places, &HighscoreEntry::name), texts(c.names)) << c.what;
    }
}

TEST_F(HistoryFolder, EachSetHasATableOfItsOwnAndKolibrixsGamesEnterNone)
{
    const QString scoreFile = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    // The path is derived from the score file's, while inspect() below reads the fixture's path.
    // Both have to name the same file for the count to mean anything.
    GameHistory history(GameHistory::besideScoreFile(scoreFile));
    // 9999 points would take place 1 in any table still at zero, so the 0 that follows comes from
    // the game having no set, not from too few points.
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Anna"), 9999, "RRW")));
    EXPECT_EQ(history.enteredPlace(), 0);
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM set_highscores")), QStringList{"0"});
    EXPECT_FALSE(QFile::exists(scoreFile)); // Kolibrix's table is the score file's, never made here

    // Written before the sets' games are stored, so that the comparison of bytes further down
    // would notice any change they make to it.
    writeFileBytes(scoreFile, "[97453564785445489451632125489]\r\ncjsancsz6738mcaskmc=Anna\r\n");
    ASSERT_TRUE(history.store(setGame(QStringLiteral("Ben"), 20, QStringLiteral("Erdkunde"), {QStringLiteral("F?")}, "W")));
    EXPECT_EQ(history.enteredPlace(), 1);
    // Cleo's 10 is less than Ben's 20 and would come second in a shared table; place 1 shows that
    // the sets are kept apart.
    ASSERT_TRUE(history.store(setGame(QStringLiteral("Cleo"), 10, QStringLiteral("Musik"), {QStringLiteral("F?")}, "W")));
    EXPECT_EQ(history.enteredPlace(), 1);
    // 30 would beat both sets' leaders. The 0 also shows that the 1 from the store before does not
    // linger.
    ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Dora"), 30, "W")));
    EXPECT_EQ(history.enteredPlace(), 0);
    EXPECT_EQ(history.highscores(QStringLiteral("Erdkunde"))[0].name, QStringLiteral("Ben"));
    EXPECT_EQ(history.highscores(QStringLiteral("Erdkunde"))[1].name, QStringLiteral("No Name"));
    EXPECT_EQ(history.highscores(QStringLiteral("Musik"))[0].name, QStringLiteral("Cleo"));
    EXPECT_EQ(history.highscores(QString())[0].name, QStringLiteral("No Name"));
    EXPECT_EQ(fileBytes(scoreFile), "[97453564785445489451632125489]\r\ncjsancsz6738mcaskmc=Anna\r\n");

    // Clearing the history takes the games; the tables stay, as Kolibrix's does.
    ASSERT_TRUE(history.clear());
    EXPECT_EQ(history.highscores(QStringLiteral("Musik"))[0].points, QStringLiteral("10"));
}

TEST_F(HistoryFolder, TheChoicesAreKeptForTheNextStart)
{
    {
        GameHistory history(path);
        EXPECT_EQ(history.setting(QStringLiteral("fragen"), QStringLiteral("kolibrix")), QStringLiteral("kolibrix"));
        ASSERT_TRUE(history.setSetting(QStringLiteral("fragen"), QStringLiteral("Erdkunde 7b")));
        // A second value under the same key replaces the first; only this one is expected after
        // the reopening.
        ASSERT_TRUE(history.setSetting(QStringLiteral("fragen"), QStringLiteral("Musik & <b>Mehr</b>")));
        ASSERT_TRUE(history.setSetting(QStringLiteral("leer"), QString()));
    }
    GameHistory history(path);
    EXPECT_EQ(history.setting(QStringLiteral("fragen")), QStringLiteral("Musik & <b>Mehr</b>"));
    // A value stored as empty still counts as stored, so the fallback "x" is not used. Only a key
    // never written, like the next one, gives the fallback.
    EXPECT_EQ(history.setting(QStringLiteral("leer"), QStringLiteral("x")), QString());
    EXPECT_EQ(history.setting(QStringLiteral("andere"), QStringLiteral("x")), QStringLiteral("x"));
}

} // namespace
