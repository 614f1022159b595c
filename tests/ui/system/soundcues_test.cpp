// The real cue player on the cue files the build synthesized. This machine may have no audio
// device: the player then goes through the same states, silently.
#include "cuetesting.h"
#include "soundcues.h"
#include <QByteArray>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <ostream>

namespace {
const QStringList CueFiles{Cue::Intro, Cue::Right, Cue::Wrong, Cue::Finish};

// The program's folder: the four cue files of the build, and whatever broken files a case adds.
class SoundCuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (const QString& name : CueFiles)
            ASSERT_TRUE(QFile::copy(QStringLiteral(KOLIBRIX_CUE_FOLDER "/") + name, folder.filePath(name))) << name.toStdString();
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The file a player reads (its source also names the file's version).
    static QString fileOf(const QSoundEffect* effect) { return effect->source().toLocalFile(); }

    QTemporaryDir folder;
};

TEST_F(SoundCuesTest, EveryCueFileDecodesAndPlaysItself)
{
    SoundCues cues(QStringList{folder.path()});
    for (const QString& name : CueFiles) {
        cues.playCue(name);
        ASSERT_TRUE(finishedLoading(cues.playing()));
        EXPECT_EQ(cues.playing()->status(), QSoundEffect::Ready) << name.toStdString();
        EXPECT_EQ(fileOf(cues.playing()), folder.filePath(name));
        EXPECT_TRUE(cues.playing()->isPlaying());
    }
    EXPECT_EQ(cues.defaultCue(), nullptr) << "no file needed the default cue";
}

TEST_F(SoundCuesTest, ANewCueStopsTheOnePlaying)
{
    SoundCues cues(QStringList{folder.path()});
    cues.playCue(Cue::Right);
    const QSoundEffect* right = cues.playing();
    ASSERT_TRUE(finishedLoading(right));
    ASSERT_TRUE(right->isPlaying());

    cues.playCue(Cue::Wrong);
    EXPECT_FALSE(right->isPlaying());
    EXPECT_EQ(fileOf(cues.playing()), folder.filePath(Cue::Wrong));
    EXPECT_TRUE(cues.playing()->isPlaying());

    // Each file keeps its one player: the same cue again starts it anew.
    cues.playCue(Cue::Right);
    EXPECT_EQ(cues.playing(), right);
    EXPECT_TRUE(right->isPlaying());
}

// How a broken "richtig.vkx" is made from the good one; none: the file is missing.
struct BrokenCue {
    const char* what;
    std::function<std::optional<QByteArray>(const QByteArray& good)> make;
};

void PrintTo(const BrokenCue& cue, std::ostream* out) { *out << cue.what; }

class UnplayableCueTest : public SoundCuesTest, public ::testing::WithParamInterface<BrokenCue> {};

TEST_P(UnplayableCueTest, PlaysTheDefaultCueInstead)
{
    const QString name = Cue::Right;
    QFile good(folder.filePath(name));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> broken = GetParam().make(good.readAll());
    good.close();
    QFile::remove(folder.filePath(name));
    if (broken)
        ASSERT_NO_FATAL_FAILURE(writeFile(name, *broken));
    SoundCues cues(QStringList{folder.path()});

    cues.playCue(name);
    ASSERT_TRUE(QTest::qWaitFor([&cues] { return cues.defaultCue() && cues.playing() == cues.defaultCue(); }, 10000));
    ASSERT_TRUE(finishedLoading(cues.defaultCue()));
    EXPECT_EQ(cues.defaultCue()->status(), QSoundEffect::Ready) << "the built-in beep decodes";
    EXPECT_TRUE(cues.defaultCue()->isPlaying());

    // The next time the file is known to fail: the default cue starts at once.
    cues.playCue(Cue::Wrong);
    cues.playCue(name);
    EXPECT_EQ(cues.playing(), cues.defaultCue());
    EXPECT_TRUE(cues.defaultCue()->isPlaying());
    // Leaving the scope must not hang: no player may be left waiting for bytes that never come.
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableCueTest,
    ::testing::Values(
        BrokenCue{"missing", [](const QByteArray&) { return std::nullopt; }},
        BrokenCue{"empty", [](const QByteArray&) { return QByteArray(); }},
        BrokenCue{"not_audio", [](const QByteArray&) { return QByteArray("Das ist keine Wave-Datei, nur Text."); }},
        BrokenCue{"header_cut_short", [](const QByteArray& good) { return good.left(30); }},
        BrokenCue{"data_cut_short", [](const QByteArray& good) { return good.left(good.size() / 2); }},
        BrokenCue{"big_endian_riff", [](const QByteArray& good) { return QByteArray(good).replace(0, 4, "RIFX"); }},
        BrokenCue{"float_samples", [](const QByteArray&) { return floatWave(); }}),
    [](const auto& info) { return std::string(info.param.what); });

// A cue that is overtaken while its file is still loading stays quiet when the file then fails:
// the default cue must not cut into the cue that followed.
TEST_F(SoundCuesTest, AFailingCueThatWasOvertakenStaysQuiet)
{
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("float.vkx"), floatWave()));
    SoundCues cues(QStringList{folder.path()});
    cues.playCue(QStringLiteral("float.vkx"));
    const QSoundEffect* refused = cues.playing();
    ASSERT_EQ(refused->status(), QSoundEffect::Loading) << "the file looks whole; only the decoder refuses it";
    cues.playCue(Cue::Right);
    const QSoundEffect* right = cues.playing();

    ASSERT_TRUE(finishedLoading(refused));
    ASSERT_TRUE(finishedLoading(right));
    EXPECT_EQ(refused->status(), QSoundEffect::Error);
    EXPECT_EQ(cues.playing(), right);
    EXPECT_TRUE(right->isPlaying());
    EXPECT_EQ(cues.defaultCue(), nullptr);
}
}
