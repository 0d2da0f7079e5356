/*
 * Checks what playing a sample yields: its pan, its engine sound, whether it loops, and what
 * remains when the name is unknown or the sample is released. Tones are written before Start,
 * whose script text can give a name its own pan, loop and once settings. Results are read both
 * from the instance's engine sound and from the mixed output, where channel 0 is left and channel
 * 1 is right.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "GameSoundTest.h"
#include "framework/media/SoundSample.h"

namespace {

class SoundSampleTest : public GameSoundTest {
protected:
    static float PanOf(const ResourceRef<SoundInstance>& played)
    {
        // The lock lasts until the pan has been copied into the return value.
        SoundLock lock;
        return played->sound->pan;
    }
};

// Only script sounds with a pan depth are heard panned, so the tone has one.
TEST_F(SoundSampleTest, PlayAtPansByTheXOfThePoint)
{
    PutTone("data/tone.wav", 1000, 16000);
    Start("[tone]\nname=data/tone.wav\npan=1\nloop=1\n");
    ResourceRef<SoundSample> sample(new SoundSample("tone"));
    // The expected pan is x / 512 - 1, held between -1 and 1: 256 gives -0.5, while 2000 would
    // give about 2.9 and ends at 1.
    const std::pair<float, float> cases[] = {{0, -1},   {256, -0.5f}, {512, 0},  {768, 0.5f},
                                             {1024, 1}, {2000, 1},    {-300, -1}};
    for (auto [x, pan] : cases) {
        ResourceRef<SoundInstance> played = sample->PlayAt({x, 100}, false);
        ASSERT_NE(played->sound, nullptr) << x;
        EXPECT_FLOAT_EQ(PanOf(played), pan) << x;
    }
    EXPECT_FLOAT_EQ(PanOf(sample->Play(false)), 0.0f);
    // The script makes these tones loop, so without this stop they would still sound under the
    // levels measured next.
    manager->StopAll();
    Update();

    ResourceRef<SoundInstance> right = sample->PlayAt({768, 0}, false);
    auto mix = Step(500);
    // At pan 0.5 the right channel keeps its full level and the left one falls to -512. Further
    // down, a pan of -1 leaves the right channel exactly silent.
    EXPECT_NEAR(Rms(mix, 0), SineRms(16000, -512), 30);
    EXPECT_NEAR(Rms(mix, 1), SineRms(16000, 0), 30);
    right.Release();
    manager->StopAll();
    ResourceRef<SoundInstance> left = sample->PlayAt({-10, 0}, false);
    mix = Step(500);
    EXPECT_NEAR(Rms(mix, 0), SineRms(16000, 0), 30);
    EXPECT_EQ(Rms(mix, 1), 0.0);
}

TEST_F(SoundSampleTest, TwoPlaysOfOneSampleSoundTogether)
{
    PutTone("data/tick.wav", 500, 6000);
    Start();
    ResourceRef<SoundSample> sample(new SoundSample("data/tick.wav"));
    ASSERT_NE(sample->sound, nullptr);
    ResourceRef<SoundInstance> first = sample->Play(false);
    ResourceRef<SoundInstance> second = sample->Play(false);
    ASSERT_NE(first->sound, nullptr);
    ASSERT_NE(second->sound, nullptr);
    EXPECT_NE(first->sound, second->sound);
    EXPECT_NE(first->sound, sample->sound);
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_FALSE(sample->IsPlaying()); // its own sound only tells the name is playable
    EXPECT_EQ(manager->Instances().Count(), 2);
    // Both plays start together and run in phase, so their amplitudes add up to twice the level of
    // one tone.
    EXPECT_NEAR(Rms(Step(100), 0), 2 * SineRms(6000, 0), 40);
}

TEST_F(SoundSampleTest, OnceSoundPlaysOneInstanceAtATime)
{
    PutTone("data/bell.wav", 200, 8000);
    Start("[bell]\nname=data/bell.wav\nonce=1\n");
    ResourceRef<SoundSample> sample(new SoundSample("bell"));
    ResourceRef<SoundInstance> ringing = sample->Play(false);
    // A once sound plays through the sample's own engine sound instead of a separate one. That is
    // why the sample itself reports playing, and why a second play gets no engine sound until the
    // first has ended.
    EXPECT_EQ(ringing->sound, sample->sound);
    EXPECT_TRUE(sample->IsPlaying());
    ResourceRef<SoundInstance> second = sample->Play(false);
    EXPECT_EQ(second->sound, nullptr);
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_NEAR(Rms(Update(), 0), SineRms(8000, 0), 30);

    Update(200);
    EXPECT_FALSE(sample->IsPlaying());
    ResourceRef<SoundInstance> again = sample->Play(false);
    EXPECT_EQ(again->sound, sample->sound);
    EXPECT_TRUE(again->IsPlaying());
}

// A play that does not ask for a loop keeps the loop setting of the script.
TEST_F(SoundSampleTest, PlaysLoopWhenAskedOrWhenTheScriptSaysSo)
{
    PutTone("data/short.wav", 200, 5000);
    Start("[plain]\nname=data/short.wav\n[looped]\nname=data/short.wav\nloop=1\n");
    struct Case {
        const char* name;
        bool loop;
        bool playsOn;
    };
    const Case cases[] = {{"plain", false, false},
                          {"plain", true, true},
                          {"looped", false, true},
                          {"data/short.wav", false, false},
                          {"data/short.wav", true, true}};
    std::vector<ResourceRef<SoundInstance>> played;
    std::vector<ResourceRef<SoundSample>> samples;
    for (const Case& c : cases) {
        samples.emplace_back(new SoundSample(c.name));
        played.push_back(samples.back()->Play(c.loop));
    }
    // The step of 500 outlasts the tone of 200, so whatever still plays afterwards must be
    // looping.
    Step(500);
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i]->IsPlaying(), cases[i].playsOn) << cases[i].name << cases[i].loop;
    }
}

TEST_F(SoundSampleTest, UnknownNameGivesSilentInstancesThatAreNotKept)
{
    Start();
    ResourceRef<SoundSample> sample(new SoundSample("no_such_sound"));
    EXPECT_EQ(sample->sound, nullptr);
    EXPECT_FALSE(sample->IsPlaying());
    for (const ResourceRef<SoundInstance>& played :
         {sample->Play(true), sample->PlayAt({100, 100}, false)}) {
        // An unknown name still yields an instance, so it is the sound inside that has to be
        // tested for null, not the reference.
        ASSERT_TRUE(played);
        EXPECT_EQ(played->sound, nullptr);
    }
    EXPECT_EQ(manager->Instances().Count(), 0);
}

TEST_F(SoundSampleTest, ReleasingTheSampleReleasesItsEngineSound)
{
    PutTone("data/tick.wav", 100, 5000);
    Start();
    ResourceRef<SoundSample> sample(new SoundSample("data/tick.wav"));
    // The pointer and the slot are copied before the release, since the sample cannot be read
    // after it.
    EngineSound* own = sample->sound;
    const int32_t slot = sample->slot;
    ASSERT_TRUE(sndIsSoundValid(own));
    sample.Release();
    EXPECT_TRUE(SlotIsFree(slot));
    sndDeleteFinished();
    EXPECT_FALSE(sndIsSoundValid(own));
}

} // namespace
