// The deferred cue player hands its cues to the real player on Qt Multimedia that the sound
// module makes: the cue wanted before the first frame plays once the module is in.
#include "cuetesting.h"
#include "deferredcuestesting.h"
#include "soundcues.h"
#include <QFileInfo>
#include <QSoundEffect>

namespace {

// The real player, made by the module that the build lays beside the program.
const SoundCues* realPlayer(const DeferredCues& cues)
{
    return dynamic_cast<const SoundCues*>(cues.player());
}

QString sourceOf(const QSoundEffect* effect)
{
    return effect ? QFileInfo(effect->source().toLocalFile()).fileName() : QString();
}

TEST_F(DeferredCuesTest, TheCueThatWaitedPlaysOnTheModulesRealPlayer)
{
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Intro);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(settles(cues));
    ASSERT_EQ(cues.state(), DeferredCues::State::Ready);
    const SoundCues* player = realPlayer(cues);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(sourceOf(player->playing()), Cue::Intro);
    ASSERT_TRUE(finishedLoading(player->playing()));
    EXPECT_EQ(player->playing()->status(), QSoundEffect::Ready);

    cues.playCue(Cue::Right);
    EXPECT_EQ(sourceOf(player->playing()), Cue::Right) << "from now on every cue goes to the module's player";
}


TEST_F(DeferredCuesTest, OnlyTheLastCueWantedBeforeTheFrameIsPlayed)
{
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Intro);
    cues.playCue(Cue::Wrong);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(settles(cues));
    ASSERT_NE(realPlayer(cues), nullptr);
    EXPECT_EQ(sourceOf(realPlayer(cues)->playing()), Cue::Wrong);
}
}
