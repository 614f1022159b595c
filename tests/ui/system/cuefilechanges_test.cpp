// Cue files that change while the game runs: each cue plays its file as it is at that moment.
#include "cuetesting.h"
#include "soundcues.h"
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray cueOfTheBuild(const QString& name)
{
    QFile file(QStringLiteral(KOLIBRIX_CUE_FOLDER "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CueFileChangesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Puts the bytes in place the way a copy over the file does: a new file under the old name.
    void putCue(const QByteArray& bytes)
    {
        QFile::remove(path());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QString path() const { return folder.filePath(Cue::Right); }

    // Plays the cue and waits until it has settled on the file or on the default cue.
    const QSoundEffect* play()
    {
        cues.playCue(Cue::Right);
        const QSoundEffect* effect = cues.playing();
        finishedLoading(effect);
        QTest::qWait(50); // a file that fails hands over to the default cue
        return cues.playing();
    }
    // The argument is played first: a check of the default cue must see the one this cue made.
    bool playsTheDefaultCue(const QSoundEffect* effect) const { return effect && effect == cues.defaultCue(); }
    bool playsTheFile(const QSoundEffect* effect) const
    {
        return effect && effect != cues.defaultCue() && effect->source().toLocalFile() == path()
            && effect->status() == QSoundEffect::Ready;
    }

    QTemporaryDir folder;
    SoundCues cues{QStringList{folder.path()}};
};

TEST_F(CueFileChangesTest, AFileThatComesLaterIsPlayedFromThenOn)
{
    EXPECT_TRUE(playsTheDefaultCue(play())) << "no file yet";
    ASSERT_NO_FATAL_FAILURE(putCue(cueOfTheBuild(Cue::Right)));
    EXPECT_TRUE(playsTheFile(play()));
}

TEST_F(CueFileChangesTest, AFileThatIsGoneGivesTheDefaultCue)
{
    ASSERT_NO_FATAL_FAILURE(putCue(cueOfTheBuild(Cue::Right)));
    ASSERT_TRUE(playsTheFile(play()));
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_TRUE(playsTheDefaultCue(play()));
}

TEST_F(CueFileChangesTest, AFileReplacedByOneThatCannotBePlayedGivesTheDefaultCue)
{
    ASSERT_NO_FATAL_FAILURE(putCue(cueOfTheBuild(Cue::Right)));
    ASSERT_TRUE(playsTheFile(play()));
    ASSERT_NO_FATAL_FAILURE(putCue(floatWave()));
    EXPECT_TRUE(playsTheDefaultCue(play()));
}

TEST_F(CueFileChangesTest, AFileReplacedByAnotherSoundPlaysTheNewOne)
{
    ASSERT_NO_FATAL_FAILURE(putCue(cueOfTheBuild(Cue::Right)));
    const QSoundEffect* before = play();
    ASSERT_TRUE(playsTheFile(before));
    ASSERT_NO_FATAL_FAILURE(putCue(floatWave()));
    ASSERT_TRUE(playsTheDefaultCue(play()));
    // And back to a sound that plays: the file as it is now, not the one that failed.
    ASSERT_NO_FATAL_FAILURE(putCue(cueOfTheBuild(Cue::Finish)));
    EXPECT_TRUE(playsTheFile(play()));
}

TEST_F(CueFileChangesTest, AnUnchangedFileKeepsItsPlayer)
{
    ASSERT_NO_FATAL_FAILURE(putCue(cueOfTheBuild(Cue::Right)));
    const QSoundEffect* first = play();
    ASSERT_TRUE(playsTheFile(first));
    EXPECT_EQ(play(), first);
}

// The program ends at once, without cleaning up: the built-in beep's file must not outlive it.
TEST(DefaultCueFile, IsGoneOnceTheBeepIsDecodedAndTheBeepPlaysOn)
{
    QTemporaryDir program; // no cue files at all
    QTemporaryDir temporary;
    const QByteArray formerTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    {
        SoundCues cues(QStringList{program.path()});
        cues.playCue(Cue::Wrong);
        ASSERT_NE(cues.defaultCue(), nullptr);
        ASSERT_TRUE(finishedLoading(cues.defaultCue()));
        EXPECT_EQ(cues.defaultCue()->status(), QSoundEffect::Ready);
        EXPECT_TRUE(QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

        cues.playCue(Cue::Right);
        EXPECT_EQ(cues.playing(), cues.defaultCue());
        EXPECT_EQ(cues.defaultCue()->status(), QSoundEffect::Ready);
        EXPECT_TRUE(cues.defaultCue()->isPlaying());
    }
    qputenv("TMPDIR", formerTemp);
}

} // namespace
