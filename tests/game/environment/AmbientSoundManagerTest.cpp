// The sound scene on the demo content with the mixer played by the manual
// clock: a level's ambience and music fading in, the animal calls' period and
// chance draws, the pause menu's hold on ambience and object loops, the level
// end that silences them for good, and the notices' effect channel.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "engine/sound/EngineSound.h"
#include "engine/sound/Sound.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Game::AmbientSoundManager;
using Game::ObjectAs;

// Seconds per step. The animal call tests pass it to Update themselves, while the fade tests
// multiply by it after Step, so it has to match the step length the fixture uses.
constexpr float kDt = 0.017f;
// The same key opens the pause menu and closes it again.
constexpr int32_t kEscapeKey = 27;

class AmbientSoundManagerTest : public leveltest::LevelFixture {
protected:
    static AmbientSoundManager& Scene()
    {
        // Dereferenced without a check, so the game must already have its sound scene, as it does
        // after LoadLevel.
        return *ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    }
    // A reference, so that a test can compare the state to see whether anything was drawn, and
    // write an earlier state back to replay the same draws.
    static uint32_t& RandomState() { return ObjectTable::Instance->randomState; }
    // The hall's running people, looping.
    static EngineSound* StartHallLoop()
    {
        // at(0) throws when there is no main building, so a level has to be loaded first.
        Game::MainBuilding& hall = *ObjectsOf<Game::MainBuilding>().at(0);
        // The loop goes into the building's own field, so the scene has to find it as an object's
        // sound. The raw sound is returned because the tests ask the mixer about it directly.
        hall.runSoundInstance = Resources::GetSound(String("saw"))->Play(true);
        return hall.runSoundInstance->sound;
    }
};

// A scene of its own beside the game's, on a settings record the test sets.
class AnimalCallTest : public AmbientSoundManagerTest {
protected:
    void SetUp() override
    {
        AmbientSoundManagerTest::SetUp();
        scene = New<AmbientSoundManager>();
        // The settings object works on `record` through the pointer, so what SetElk writes later
        // still reaches the running scene.
        scene->StartLevel(New<Game::Metadata::LevelSoundSettings>(&record));
    }
    void TearDown() override
    {
        // The scene goes first and the level fixture after it, the reverse of SetUp.
        scene.Release();
        AmbientSoundManagerTest::TearDown();
    }
    void SetElk(bool enabled, float period, float chance)
    {
        MetadataNative::AnimalSound& elk = record.AnimalSounds.ElkSound;
        elk.Enabled = enabled;
        elk.Period = period;
        elk.Chance = chance;
    }
    // Steps (1-based) in which a new elk call started, out of `steps`.
    std::vector<int> CallSteps(int steps)
    {
        std::vector<int> calls;
        // The newest call is the last entry. Comparing the instance counts a call once, in the
        // step where it first appears, however many steps it stays in the list.
        const SoundInstance* last = nullptr;
        for (int step = 1; step <= steps; ++step) {
            scene->Update(kDt);
            const int32_t count = scene->animalCalls.Count();
            if (count > 0 && scene->animalCalls.At(count - 1).Get() != last) {
                last = scene->animalCalls.At(count - 1).Get();
                calls.push_back(step);
            }
        }
        return calls;
    }

    // Has to outlive `scene`, whose settings point at it.
    MetadataNative::LevelSoundSettings record;
    HandleOf<AmbientSoundManager> scene;
};

TEST_F(AmbientSoundManagerTest, ALevelsAmbienceAndMusicFadeInOverTwoSeconds)
{
    WriteLevelMetadata(1, R"(<field name="LevelSoundSettings">)"
                          R"(<simplefield name="Ambient" value="Sea"/>)"
                          R"(<simplefield name="Music" value="Music3"/></field>)");
    LoadLevel(1);
    AmbientSoundManager& scene = Scene();
    ASSERT_TRUE(scene.ambientLoop);
    EXPECT_EQ(Played("sea"), 1);
    EXPECT_TRUE(scene.ambientLoop->IsPlaying());
    EXPECT_EQ(scene.ambientLoop->sound->volume, 0.0f) << "silent at first";
    ASSERT_TRUE(scene.music);
    EXPECT_TRUE(sndIsPlaying(scene.music->sound));
    EXPECT_NE(std::string(scene.music->sound->name.c_str()).find("music3"), std::string::npos);

    Step(59);
    // The volume rises by half per second of stepped time: 59 x 0.017 x 0.5 is about 0.50.
    EXPECT_NEAR(scene.ambientLoop->sound->volume, 59 * kDt * 0.5f, 1e-4f);
    Step(59);
    // After 118 steps the sum would be 1.003, so the volume is capped, and exactly 1 can be
    // expected.
    EXPECT_EQ(scene.ambientLoop->sound->volume, 1.0f);
}

TEST_F(AmbientSoundManagerTest, NoAmbienceAndNoMusicLeaveTheLevelSilent)
{
    WriteLevelMetadata(1, R"(<field name="LevelSoundSettings">)"
                          R"(<simplefield name="Ambient" value="None"/>)"
                          R"(<simplefield name="Music" value="None"/></field>)");
    LoadLevel(1);
    EXPECT_FALSE(Scene().ambientLoop);
    EXPECT_FALSE(Scene().music);
    EXPECT_FALSE(Scene().menuMusic);
    Step(10);
    EXPECT_NEAR(Scene().fade, 10 * kDt * 0.5f, 1e-4f) << "the fade still runs";
}

TEST_F(AnimalCallTest, ACallSoundsInTheStepThatPassesEachMultipleOfItsPeriod)
{
    // A chance of 100 lets each draw from 0 to 100 pass, so only the period decides when a call
    // comes.
    SetElk(true, 1.0f, 100.0f);
    // 59 × 0.017 first passes 1 s, 118 × 0.017 passes 2 s; the first step
    // passes the test at once, elapsed being dt.
    EXPECT_EQ(CallSteps(130), (std::vector<int>{1, 59, 118}));
}

TEST_F(AnimalCallTest, NoCallWhenDisabledOrWithoutPeriodOrChance)
{
    struct Silent {
        bool enabled;
        float period;
        float chance;
    };
    for (const Silent& silent :
         {Silent{false, 1.0f, 100.0f}, Silent{true, 0.0f, 100.0f}, Silent{true, 1.0f, 0.0f}}) {
        SetElk(silent.enabled, silent.period, silent.chance);
        // Back to zero, so that the next update would be due for a call again. The 70 steps make
        // 1.19 s and so pass a 1 s period at steps 1 and 59, two occasions on which a call could
        // slip through.
        scene->elapsed = 0.0f;
        const uint32_t state = RandomState();
        EXPECT_TRUE(CallSteps(70).empty());
        // An unchanged state shows that enabled, period and chance are all tested before the
        // random number is drawn.
        EXPECT_EQ(RandomState(), state) << "no draw without the earlier tests";
    }
}

TEST_F(AnimalCallTest, ChanceFiftyPassesFiftyOneOfTheHundredAndOneDraws)
{
    SetElk(true, 30.0f, 50.0f);
    std::set<int32_t> passed;
    std::set<int32_t> seen;
    RandomState() = kRandomSeed;
    for (int trial = 0; trial < 5000 && seen.size() < 101; ++trial) {
        // Peeks at the number the update is about to draw and rewinds the state, so Update draws
        // it again. This holds only while the chance is the first draw Update makes.
        const uint32_t state = RandomState();
        const int32_t draw = Random::Int(0, 100);
        RandomState() = state;
        // Makes this update due for a call. With the list cleared as well, a non-empty list
        // afterwards means that this very draw passed.
        scene->elapsed = 0.0f;
        scene->animalCalls.Clear();
        scene->Update(kDt);
        seen.insert(draw);
        if (scene->animalCalls.Count() > 0) {
            passed.insert(draw);
        }
    }
    ASSERT_EQ(seen.size(), 101u);
    EXPECT_EQ(passed.size(), 51u);
    // 51 different draws with 50 as the largest can only be 0 to 50, so a draw passes when it is
    // less than or equal to the chance.
    EXPECT_EQ(*passed.rbegin(), 50);
}

TEST_F(AnimalCallTest, ACallIsPlacedByYDrawnBeforeX)
{
    SetElk(true, 30.0f, 100.0f);
    // Replays the draws in the order expected of Update: chance, y, then x. The first two results
    // are dropped but must be drawn to bring the state to x. Pan depends on x alone, so swapping y
    // and x in Update would show up here.
    const uint32_t state = RandomState();
    Random::Int(0, 100);
    Random::Int(0, 768);
    const auto x = static_cast<float>(Random::Int(0, 1024));
    RandomState() = state;
    scene->Update(kDt);
    ASSERT_EQ(scene->animalCalls.Count(), 1);
    EXPECT_EQ(scene->animalCalls.At(0)->sound->pan, SoundSample::PanAt(x));
    EXPECT_NE(std::string(scene->animalCalls.At(0)->sound->name.c_str()).find("animal_elk"),
              std::string::npos);
}

TEST_F(AmbientSoundManagerTest, ThePauseMenuHoldsAmbienceAndObjectLoopsButNotMusic)
{
    LoadLevel(1);
    Step();
    AmbientSoundManager& scene = Scene();
    ASSERT_TRUE(scene.ambientLoop);
    EngineSound* ambience = scene.ambientLoop->sound;
    EngineSound* music = scene.music->sound;
    EngineSound* hall = StartHallLoop();

    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_FALSE(sndIsPlaying(ambience));
    EXPECT_FALSE(sndIsPlaying(hall));
    EXPECT_TRUE(sndIsPlaying(music)) << "the music goes on";
    // Only the hall's loop is in this list. The ambience is paused too, but it is not counted
    // among the object sounds.
    EXPECT_EQ(scene.heldObjectSounds.Count(), 1);
    // Steps taken with the menu open must not start the held loop again.
    Step(30);
    EXPECT_FALSE(sndIsPlaying(hall));
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_TRUE(sndIsPlaying(ambience));
    EXPECT_TRUE(sndIsPlaying(hall));
    EXPECT_EQ(scene.heldObjectSounds.Count(), 0);

    // A loop that had ended before the menu opened is not caught, so closing
    // the menu leaves it silent.
    sndStop(hall);
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_EQ(scene.heldObjectSounds.Count(), 0);
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_FALSE(sndIsPlaying(hall));
}

TEST_F(AmbientSoundManagerTest, NothingRestartsAfterTheLevelEnd)
{
    LoadLevel(1);
    Step();
    AmbientSoundManager& scene = Scene();
    EngineSound* hall = StartHallLoop();
    scene.StopAll();
    // With false the object loops are stopped without entering the held list, so the later resume
    // finds nothing to restart.
    scene.PauseObjectSounds(false);
    EXPECT_FALSE(scene.music);
    EXPECT_FALSE(scene.ambientLoop);
    EXPECT_FALSE(sndIsPlaying(hall));
    EXPECT_EQ(scene.heldObjectSounds.Count(), 0) << "stopped for good, not held";
    // A conversation closing afterwards resumes what it holds, nothing more.
    scene.ResumeObjectSounds();
    EXPECT_FALSE(sndIsPlaying(hall));
}

TEST_F(AmbientSoundManagerTest, NoticesEndTheirHoldOnTheChannelUntilTheLevelIsCompleted)
{
    LoadLevel(1);
    AmbientSoundManager& scene = Scene();
    // Drops whatever notices the level start may have left, so the click is the only one on the
    // channel.
    scene.noticeSounds.Clear();
    // Played without looping, so it ends by itself and the wait below can finish.
    scene.noticeSounds.Add(Resources::GetSound(String("button_click"))->Play(false));
    EXPECT_FALSE(scene.IsEffectChannelFree());
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return scene.noticeSounds.Count() == 0; }))
        << "the update drops ended notices itself";
    EXPECT_TRUE(scene.IsEffectChannelFree());
    Level().completed = true;
    // The list is still empty, so this comes from the completed flag alone: the channel is free
    // only with no notice listed and the level not completed.
    EXPECT_FALSE(scene.IsEffectChannelFree());
}

} // namespace
