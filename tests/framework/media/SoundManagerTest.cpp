/*
 * Checks how the sound manager lists playing instances, prunes them, passes volumes on and brings
 * the sound system up and down. Tones are written first, then Start sets up the manager, with or
 * without a script, and playing a sample adds an instance to the manager's list. Update moves time
 * forward and also prunes that list, so the tests count entries before and after it.
 */
#include <gtest/gtest.h>

#include "GameSoundTest.h"
#include "framework/media/SoundSample.h"

namespace {

class SoundManagerTest : public GameSoundTest {
protected:
    const Array<EngineRef<SoundInstance>>& Listed() const { return manager->Instances(); }
};

TEST_F(SoundManagerTest, PruningDropsOnlyFinishedInstancesThatNothingElseHolds)
{
    PutTone("data/tick.wav", 100, 5000);
    Start();
    ResourceRef<SoundSample> sample(new SoundSample("data/tick.wav"));
    ResourceRef<SoundInstance> held = sample->Play(false);
    EngineSound* droppedSound = nullptr;
    int32_t droppedSlot = 0;
    {
        ResourceRef<SoundInstance> dropped = sample->Play(false);
        droppedSound = dropped->sound;
        droppedSlot = dropped->slot;
    }
    // Nothing in the test holds this instance. The raw pointer stays good because the manager's
    // list has a reference, and pruning leaves it there since a loop does not finish.
    SoundInstance* looping = sample->Play(true).Get();
    manager->Add(nullptr);
    manager->PruneInstances();
    ASSERT_EQ(Listed().Count(), 3); // all still play

    Update(200);
    // Both ticks of length 100 have ended after 200. The held one stays listed because the test
    // still refers to it, while the other goes and its slot becomes free.
    ASSERT_EQ(Listed().Count(), 2);
    EXPECT_EQ(Listed().At(0).Get(), held.Get());
    EXPECT_EQ(Listed().At(1).Get(), looping);
    EXPECT_FALSE(held->IsPlaying());
    EXPECT_TRUE(SlotIsFree(droppedSlot));
    sndDeleteFinished();
    EXPECT_FALSE(sndIsSoundValid(droppedSound));

    held.Release();
    for (int step = 0; step < 5; ++step) {
        Update();
    }
    ASSERT_EQ(Listed().Count(), 1);
    EXPECT_EQ(Listed().At(0).Get(), looping);
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(SoundManagerTest, StopAllStopsEveryInstanceAndTheUnheldGoAtTheNextStep)
{
    PutTone("data/hum.wav", 1000, 5000);
    Start("[hum]\nname=data/hum.wav\nloop=1\npan=1\n");
    ResourceRef<SoundSample> hum(new SoundSample("hum"));
    ResourceRef<SoundInstance> held = hum->Play(false);
    hum->Play(true);
    hum->PlayAt({0, 0}, false);
    EXPECT_GT(Rms(Step(100), 0), 0.0);

    manager->StopAll();
    // Stopping does not shorten the list: the three entries stay until the next Update prunes them
    // down to the held one.
    ASSERT_EQ(Listed().Count(), 3);
    for (const EngineRef<SoundInstance>& entry : Listed()) {
        EXPECT_FALSE(entry->IsPlaying());
    }
    auto mix = Update();
    EXPECT_EQ(Rms(mix, 0), 0.0);
    EXPECT_EQ(Rms(mix, 1), 0.0);
    ASSERT_EQ(Listed().Count(), 1);
    EXPECT_EQ(Listed().At(0).Get(), held.Get());
}

TEST_F(SoundManagerTest, VolumesReachTheChannelGroups)
{
    PutTone("data/tone.wav", 1000, 16000);
    Start();
    EXPECT_EQ(manager->EffectsVolume(), 1.0f);
    EXPECT_EQ(manager->MusicVolume(), 1.0f);
    ResourceRef<SoundSample> tone(new SoundSample("data/tone.wav"));
    ResourceRef<SoundInstance> played = tone->Play(true);
    EXPECT_NEAR(Rms(Step(200), 0), SineRms(16000, 0), 30);

    manager->SetEffectsVolume(0.5f);
    manager->SetMusicVolume(0.25f);
    EXPECT_EQ(manager->EffectsVolume(), 0.5f);
    EXPECT_EQ(manager->MusicVolume(), 0.25f);
    {
        SoundLock lock;
        EXPECT_EQ(sndState().groupVolumes[kSndGroupEffects], 0.5f);
        EXPECT_EQ(sndState().groupVolumes[kSndGroupMusic], 0.25f);
    }
    // Half the effects volume shows as a level of -512. The music volume of 0.25 does not touch
    // this tone, which plays in the effects group.
    EXPECT_NEAR(Rms(Step(200), 0), SineRms(16000, -512), 30);
}

TEST_F(SoundManagerTest, LifetimeStartsAndEndsTheSoundSystemWithItsScript)
{
    // The sound system is ended first so that Start can be seen to bring it up.
    sndDone();
    ASSERT_FALSE(sndIsInited());
    PutTone("data/hum.wav", 1000, 5000);
    Start("[hum]\nname=data/hum.wav\nloop=1\n");
    EXPECT_TRUE(sndIsInited());
    EXPECT_EQ(SoundManager::Instance, manager.get());
    ResourceRef<SoundSample> hum(new SoundSample("hum"));
    ASSERT_NE(hum->sound, nullptr);
    // The returned reference is temporary, so the manager alone keeps this instance, and its slot
    // must come free when the manager goes.
    const int32_t slot = hum->Play(false)->slot;

    manager.reset();
    EXPECT_TRUE(SlotIsFree(slot));
    EXPECT_FALSE(sndIsInited());
    EXPECT_EQ(SoundManager::Instance, nullptr);
    EXPECT_EQ(sndLoad("hum", kSndGroupEffects), nullptr);
}

} // namespace
