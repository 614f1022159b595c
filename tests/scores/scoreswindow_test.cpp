// The score file through the game's own elements: start-up, the sound box, the end of a game
// and the high-score panel.
#include "scoreswindow.h"
#include "highscores.h"
#include "profilereader.h"
#include "scorefile.h"
#include "soundsetting.h"
#include "units.h"
#include <QBuffer>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using ScoreFile::NameEntries;
using ScoreFile::PointsEntries;
using ScoreFile::SoundEntry;

QStringList captions(const std::array<Label*, 5>& labels)
{
    QStringList texts;
    for (Label* label : labels)
        texts << label->caption();
    return texts;
}

// What the file holds for the entry itself, the default not standing in for a missing one.
std::optional<QString> stored(const QByteArray& file, const QString& entry)
{
    // The data is set before opening, because QBuffer ignores setData() while it is open.
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    return readProfileValue(buffer, ScoreFile::Section, entry);
}

class ScoresInWindow : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, and with it a new folder, so no test sees the
    // score file of another.
    ScoresWindow w;
};

TEST_F(ScoresInWindow, WithoutAFileStartUpShowsTheDefaultsAndWritesNothing)
{
    Kolibrix& k = w.start();
    EXPECT_TRUE(k.ui.newGame.soundBox->isChecked());
    EXPECT_EQ(k.sound().storedText(), QStringLiteral("1"));
    EXPECT_EQ(captions(k.ui.highscore.points), QStringList(5, QStringLiteral("0")));
    EXPECT_EQ(captions(k.ui.highscore.names), QStringList(5, QStringLiteral("No Name")));
    EXPECT_FALSE(QFileInfo::exists(w.path()));
}

TEST_F(ScoresInWindow, OneClickOnSoundMakesAFileWithTheSoundEntryAlone)
{
    Kolibrix& k = w.start();
    k.ui.newGame.soundBox->click();
    // The file is made by this write and holds the section and one line; places that are still at
    // their defaults aren't written along.
    EXPECT_EQ(w.fileBytes(), scoreFileText({{SoundEntry, "0"}}));
    EXPECT_EQ(k.sound().storedText(), QStringLiteral("0"));
    k.ui.newGame.soundBox->click();
    EXPECT_EQ(w.fileBytes(), scoreFileText({{SoundEntry, "1"}}));
    EXPECT_EQ(k.sound().storedText(), QStringLiteral("1"));
}

struct SoundCase {
    QByteArray stored;
    bool checked;
    QString text12;
    bool written; // "0" written back to the file
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << "stored '" << c.stored.constData() << "'"; }

class SoundAtStartUp : public ::testing::TestWithParam<SoundCase> {
protected:
    ScoresWindow w;
};

TEST_P(SoundAtStartUp, SetsTheBoxAndWritesBackOnlyAZero)
{
    const SoundCase& c = GetParam();
    // LF line ends: a write of the game would turn them into CR LF, so it would show.
    const QByteArray before = scoreFileText({{SoundEntry, c.stored}}, "\n");
    w.writeFile(before);
    Kolibrix& k = w.start();
    EXPECT_EQ(k.ui.newGame.soundBox->isChecked(), c.checked) << c.stored.constData();
    EXPECT_EQ(k.sound().storedText(), c.text12) << c.stored.constData();
    EXPECT_EQ(w.fileBytes(), c.written ? scoreFileText({{SoundEntry, "0"}}) : before) << c.stored.constData();
}

// Whatever counts as zero clears the box and is written back as 0: 0 itself, 0 with blanks, and
// 0,0. Other text, be it abc or nothing at all, checks the box and keeps its wording. The first
// case shows that even a plain 0 is written again, as its LF line ends turn into CR LF.
INSTANTIATE_TEST_SUITE_P(Cases, SoundAtStartUp, ::testing::Values(
    SoundCase{"0", false, "0", true}, SoundCase{"1", true, "1", false}, SoundCase{"2", true, "2", false},
    SoundCase{"abc", true, "abc", false}, SoundCase{" 0 ", false, "0", true},
    SoundCase{"0,0", false, "0", true}, SoundCase{"", true, "", false}));

TEST_F(ScoresInWindow, StoredPlacesAreShownAsStored)
{
    const QByteArray longName(1200, 'n');
    // Place five has no entries, so it shows the defaults, while the empty entries of place four
    // show as empty. 0012 keeps its zeros, since the points are kept as text; 7 loses just its
    // blanks. The name of 1200 letters is cut to 999 by the read.
    w.writeFile(scoreFileText({{PointsEntries[0], "0012"}, {PointsEntries[1], " 7 "}, {PointsEntries[2], "abc"},
                               {PointsEntries[3], ""}, {NameEntries[0], "  J\xF6rg M\xFCller  "},
                               {NameEntries[1], "Tom & Jerry"}, {NameEntries[2], longName},
                               {NameEntries[3], ""}}));
    Kolibrix& k = w.start();
    EXPECT_EQ(captions(k.ui.highscore.points), (QStringList{"0012", "7", "abc", "", "0"}));
    EXPECT_EQ(captions(k.ui.highscore.names),
              (QStringList{"Jörg Müller", "Tom & Jerry", QString(999, u'n'), "", "No Name"}));
    // Names are shown as they stand: the ampersand is no access-key mark.
    EXPECT_EQ(k.ui.highscore.names[1]->shownText(), QStringLiteral("Tom & Jerry"));
    EXPECT_FALSE(k.ui.highscore.names[1]->textFlags() & Qt::TextShowMnemonic);
}

TEST_F(ScoresInWindow, TheEndOfAGameEntersAndWritesAllTen)
{
    w.start();
    // 612 tenths are 61.2 points, which enter as 61 in place one; the default rows move down and
    // the last drops out.
    w.endGame(QStringLiteral("Anna"), 612);
    Kolibrix& k = *w.window;
    EXPECT_EQ(captions(k.ui.highscore.points), (QStringList{"61", "0", "0", "0", "0"}));
    EXPECT_EQ(captions(k.ui.highscore.names), (QStringList{"Anna", "No Name", "No Name", "No Name", "No Name"}));
    // The file holds the five points first and then the five names, in place order. No sound entry
    // is among them, as no click wrote one, so the box is checked by default after the next start.
    QList<QPair<QString, QByteArray>> all;
    for (int i = 0; i < 5; ++i)
        all.append({PointsEntries[i], i == 0 ? "61" : "0"});
    for (int i = 0; i < 5; ++i)
        all.append({NameEntries[i], i == 0 ? "Anna" : "No Name"});
    EXPECT_EQ(w.fileBytes(), scoreFileText(all));

    Kolibrix& again = w.start();
    EXPECT_EQ(captions(again.ui.highscore.points), (QStringList{"61", "0", "0", "0", "0"}));
    EXPECT_TRUE(again.ui.newGame.soundBox->isChecked());
}

TEST_F(ScoresInWindow, AScoreBelowPlaceFiveStillWritesAllTen)
{
    w.writeFile(scoreFileText({{PointsEntries[0], "500"}, {PointsEntries[1], "300"}, {PointsEntries[2], "300"},
                               {PointsEntries[3], "100"}, {PointsEntries[4], "50"}}));
    Kolibrix& k = w.start();
    // 48 points miss the 50 of place five, so the table stays. The write still happens: the names,
    // which the file lacked, are there afterwards.
    w.endGame(QStringLiteral("Low"), 480);
    EXPECT_EQ(captions(k.ui.highscore.points), (QStringList{"500", "300", "300", "100", "50"}));
    const QByteArray file = w.fileBytes();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stored(file, PointsEntries[i]), k.ui.highscore.points[i]->caption());
        EXPECT_EQ(stored(file, NameEntries[i]), QStringLiteral("No Name"));
    }
}

TEST_F(ScoresInWindow, PointsStoredAs0012MoveDownAndAreWrittenSo)
{
    w.writeFile(scoreFileText({{PointsEntries[0], "0012"}, {NameEntries[0], "Old"}}));
    Kolibrix& k = w.start();
    w.endGame(QStringLiteral("New"), 500);
    // 0012 counts as 12 and falls below 50, but moves as the text it was, not as 12, and takes its
    // name along.
    EXPECT_EQ(captions(k.ui.highscore.points), (QStringList{"50", "0012", "0", "0", "0"}));
    EXPECT_EQ(stored(w.fileBytes(), PointsEntries[1]), QStringLiteral("0012"));
    EXPECT_EQ(stored(w.fileBytes(), NameEntries[1]), QStringLiteral("Old"));
}

TEST_F(ScoresInWindow, PointsThatAreNoNumberCountAsZeroAndAreKept)
{
    w.writeFile(scoreFileText({{PointsEntries[0], "500"}, {PointsEntries[1], "400"}, {PointsEntries[2], "viel"},
                               {NameEntries[2], "Text"}}));
    Kolibrix& k = w.start();
    w.endGame(QStringLiteral("Zehn"), 100);
    // viel counts as 0, so 10 goes in ahead of it at place three. It moves to place four with its
    // name, and one of the two default zeros drops out.
    EXPECT_EQ(captions(k.ui.highscore.points), (QStringList{"500", "400", "10", "viel", "0"}));
    EXPECT_EQ(stored(w.fileBytes(), PointsEntries[3]), QStringLiteral("viel"));
    EXPECT_EQ(stored(w.fileBytes(), NameEntries[3]), QStringLiteral("Text"));
}

// The score shown with tenths enters rounded, a half to the even neighbour.
TEST_F(ScoresInWindow, TheScoreEntersRoundedHalvesToEven)
{
    // 605 is 60.5 and goes down to 60, 615 is 61.5 and goes up to 62. Rounding halves up would
    // give 61 for 605, rounding them down would give 61 for 615, so the pair tells the rules
    // apart.
    const std::pair<int, const char*> cases[] = {{599, "60"}, {595, "60"}, {605, "60"}, {615, "62"}, {4, "0"}};
    for (const auto& [tenths, entered] : cases) {
        // Left in the file, the 62 from 615 would still hold place one when 4 tenths enter as 0.
        QFile::remove(w.path());
        Kolibrix& k = w.start();
        w.endGame(QStringLiteral("R"), tenths);
        EXPECT_EQ(k.ui.highscore.points[0]->caption(), QString::fromUtf8(entered)) << tenths;
        EXPECT_EQ(stored(w.fileBytes(), PointsEntries[0]), QString::fromUtf8(entered)) << tenths;
    }
}

TEST_F(ScoresInWindow, NamesKeepTheirTextUntilTheNextStart)
{
    w.start();
    w.endGame(QStringLiteral("  Jörg & Łukasz  "), 100);
    // The running table keeps what was typed, blanks and Ł included. Just the way through the file
    // changes it, so the difference shows after the next start.
    EXPECT_EQ(w.window->ui.highscore.names[0]->caption(), QStringLiteral("  Jörg & Łukasz  "));
    Kolibrix& again = w.start();
    // The blanks go on reading; a letter the code page lacks is kept as "?".
    EXPECT_EQ(again.ui.highscore.names[0]->caption(), QStringLiteral("Jörg & ?ukasz"));
}

TEST_F(ScoresInWindow, AFolderWhereTheFileShouldBeChangesNothingAndTheGameGoesOn)
{
    // A folder of the score file's name makes each write to it fail, which must cost neither the
    // sound setting nor the game in memory.
    ASSERT_TRUE(QDir().mkdir(w.path()));
    Kolibrix& k = w.start();
    k.ui.newGame.soundBox->click();
    EXPECT_FALSE(k.ui.newGame.soundBox->isChecked());
    EXPECT_EQ(k.sound().storedText(), QStringLiteral("0"));
    w.endGame(QStringLiteral("Anna"), 612);
    EXPECT_EQ(k.ui.highscore.names[0]->caption(), QStringLiteral("Anna"));
    EXPECT_EQ(k.ui.highscore.points[0]->caption(), QStringLiteral("61"));
    EXPECT_TRUE(k.ui.timers.endScreen->isActive()); // the end of the game goes on
    k.highscores().load(); // as the panel does when it opens: the game the file could not take stays
    EXPECT_EQ(k.highscores().entry(0).name, QStringLiteral("Anna"));
    EXPECT_TRUE(QFileInfo(w.path()).isDir());
    EXPECT_TRUE(QDir(w.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // Beside it only the history of games, a file of its own that keeps the game all the same.
    QStringList left = QDir(w.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Matching by the start of the name also takes out files SQLite may keep beside its database,
    // such as one ending in -journal or -wal.
    left.removeIf([](const QString& name) { return name.startsWith(QLatin1String("kolibrix-verlauf.sqlite")); });
    EXPECT_EQ(left, QStringList{"VKKolibrix.vkx"});
}

TEST_F(ScoresInWindow, ThePanelFallsInColourAndSizeFromPlaceOneToFive)
{
    struct Row {
        std::uint32_t colour;
        double points;
    };
    // The sizes are quarters of a point, which a double holds exactly, so plain equality is enough
    // below.
    const Row rows[] = {{0x0000FFFF, 18}, {0x000080FF, 15.75}, {0x000000FF, 14.25}, {0x000000C0, 12}, {0x00000080, 11.25}};
    Kolibrix& k = w.start();
    for (int i = 0; i < 5; ++i) {
        // The three labels of a row share colour and size; what sets the name apart is that it
        // isn't bold.
        for (Label* label : {k.ui.highscore.places[i], k.ui.highscore.points[i], k.ui.highscore.names[i]}) {
            EXPECT_EQ(label->foreColor(), bgrColor(rows[i].colour)) << label->objectName().toStdString();
            EXPECT_EQ(label->font().pointSizeF(), rows[i].points) << label->objectName().toStdString();
            EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
        }
        EXPECT_TRUE(k.ui.highscore.places[i]->font().bold());
        EXPECT_TRUE(k.ui.highscore.points[i]->font().bold());
        EXPECT_FALSE(k.ui.highscore.names[i]->font().bold());
        EXPECT_EQ(k.ui.highscore.places[i]->caption(), QString::number(i + 1));
    }
}

} // namespace
