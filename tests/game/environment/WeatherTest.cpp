// The level's rain and snow on level 1: the timetable's starts, cuts and
// fades, forced rain, the pause of the rain loop, and the rain and snow
// themselves at full intensity.
#include "../support/LevelFixture.h"

#include "engine/sound/Sound.h"
#include "environment/Rain.h"
#include "environment/SnowFall.h"
#include "environment/WeatherEffectManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs the weather manager through a loaded level in steps of this many seconds and checks which
// effect it holds, how strong it is and what it logs. A timetable is written as level metadata
// before the load, the manager queues its entries, and an effect swap happens inside a step, so
// the tests step first and look afterwards. Strength belongs to the manager and is passed on to
// the current effect. The later fixture leaves the timetable empty and updates rain and snow by
// hand, so that no manager interferes with drop counts and speeds.
constexpr float kStep = 0.017f;

struct Entry {
    const char* type;
    float power;
    float begin;
    float end;
};

// Builds the metadata fragment in the order given. An empty vector still yields the Weather field
// with an empty list, which is how a test asks for a level without scheduled weather.
std::string Timetable(const std::vector<Entry>& entries)
{
    std::string list = R"(<field name="Weather"><list name="WeatherEffectManager">)";
    for (const Entry& entry : entries) {
        list += std::string(R"(<field><simplefield name="Type" value=")") + entry.type +
                R"("/><simplefield name="Power" value=")" + std::to_string(entry.power) +
                R"("/><simplefield name="BeginTime" value=")" + std::to_string(entry.begin) +
                R"("/><simplefield name="EndTime" value=")" + std::to_string(entry.end) +
                R"("/></field>)";
    }
    return list + "</list></field>";
}

// Matches how the log writes times, so that a whole log line can be searched for.
std::string TwoDecimals(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

class WeatherTest : public leveltest::LevelFixture {
protected:
    void Start(const std::vector<Entry>& entries)
    {
        // The metadata has to be on disk before the load, which is when the queue is filled.
        WriteLevelMetadata(1, Timetable(entries));
        LoadLevel(1);
    }
    static Game::WeatherEffectManager& Manager()
    {
        return *Game::ObjectAs<Game::WeatherEffectManager>(Level().weatherEffects);
    }
    // Gives null both when there is no effect and when the effect is of another class, so the
    // waiting loops can poll it.
    template <class T> static T* Current() { return Game::ObjectAs<T>(Manager().currentEffect); }
    // Steps until the manager holds an effect of class T.
    template <class T> bool StepUntilCurrent(int frames)
    {
        return StepUntil(frames, [] { return Current<T>() != nullptr; });
    }
};

TEST_F(WeatherTest, AnEntryFromTimeZeroStartsOneStepAfterPlayTimeTurnsPositive)
{
    Start({{"Rain", 50.0f, 0.0f, 600.0f}});
    ASSERT_EQ(Manager().queue.Count(), 1);
    EXPECT_TRUE(Manager().scheduled);
    // Play time has just become positive here. Starting takes two steps: this one raises the
    // stopping flag, the next takes the entry off the queue and makes the rain.
    ASSERT_TRUE(StepUntil(10, [] { return Level().elapsed > 0.0f; }));
    EXPECT_TRUE(Manager().stopping) << "the first step only decides";
    EXPECT_TRUE(ObjectsOf<Game::Rain>().empty());
    Step();
    ASSERT_EQ(ObjectsOf<Game::Rain>().size(), 1u);
    Game::Rain& rain = *Current<Game::Rain>();
    EXPECT_FALSE(Manager().stopping);
    EXPECT_EQ(Manager().queue.Count(), 0);
    EXPECT_EQ(rain.intensity, 50.0f);
    EXPECT_EQ(rain.description->record->EndTime, 600.0f);
    EXPECT_NE(Log().find("weather start rain 50 at " + TwoDecimals(Level().elapsed) + "\r\n"),
              std::string::npos)
        << Log();
    Step(59);
    // The starting step leaves the strength at 0, so 59 further steps give 59 x 0.017 / 15, about
    // 0.067.
    EXPECT_NEAR(rain.strength, 59 * kStep / 15.0f, 1e-4f) << "a 15-second fade";
    EXPECT_EQ(rain.strength, Manager().strength);
}

// The rain is cut short by the snow's begin; it fades out to exactly 0 and
// only then gives way, leaving the level with its loop.
TEST_F(WeatherTest, AnOverlappingEntryCutsTheCurrentOneShortAndReplacesIt)
{
    Start({{"Rain", 40.0f, 0.0f, 600.0f}, {"Snow", 60.0f, 1.0f, 600.0f}});
    ASSERT_TRUE(StepUntilCurrent<Game::Rain>(10));
    ASSERT_EQ(Playing("rain").size(), 1u);
    // The rain's own end is at 600, so what stops it is the snow's begin at 1.0.
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [] { return Manager().stopping; }));
    EXPECT_GT(Level().elapsed, 1.0f);
    const float peak = Current<Game::Rain>()->strength;
    float last = peak;
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] {
        if (const Game::Rain* rain = Current<Game::Rain>()) {
            // Keeps the strength of the last step in which the rain was still current. The swap
            // comes in the step that reaches 0, so that 0 is never seen here and the last value is
            // at most one step's fade, about 0.0011.
            last = rain->strength;
        }
        return Current<Game::SnowFall>() != nullptr;
    }));
    EXPECT_GT(last, 0.0f) << "replaced in the step that reached 0";
    EXPECT_LE(last, kStep / 15.0f + 1e-6f);
    EXPECT_TRUE(ObjectsOf<Game::Rain>().empty()) << "the faded rain leaves the level";
    EXPECT_TRUE(Playing("rain").empty());
    EXPECT_EQ(ObjectsOf<Game::SnowFall>().size(), 1u);
    EXPECT_EQ(Current<Game::SnowFall>()->strength, 0.0f);
    // Removal and start fall into the same step, so both log lines carry the same time.
    const std::string at = " at " + TwoDecimals(Level().elapsed) + "\r\n";
    EXPECT_NE(Log().find("weather remove rain" + at), std::string::npos) << Log();
    EXPECT_NE(Log().find("weather start snow 60" + at), std::string::npos) << Log();
}

TEST_F(WeatherTest, AnEntryEndingBeforeItBeginsFadesOutAsSoonAsItStarted)
{
    // The begin alone decides the start: at 0.5 the snow is made although its end of 0.2 has
    // passed.
    Start({{"Snow", 30.0f, 0.5f, 0.2f}});
    ASSERT_TRUE(StepUntilCurrent<Game::SnowFall>(kStepsPerSecond));
    EXPECT_FALSE(Manager().stopping);
    Step();
    EXPECT_TRUE(Manager().stopping);
    // The step that notices the passed end still adds its share of strength; the next one takes it
    // away again, reaches 0 and removes the snow.
    EXPECT_GT(Manager().strength, 0.0f);
    Step();
    EXPECT_TRUE(Manager().currentEffect.IsNull()) << "the queue is empty";
    EXPECT_TRUE(ObjectsOf<Game::SnowFall>().empty());
    Step(10);
    EXPECT_TRUE(ObjectsOf<Game::WeatherEffect>().empty());
}

TEST_F(WeatherTest, ForcedRainFadesTheSnowOutThenRainsAtFullStrength)
{
    Start({{"Snow", 50.0f, 0.0f, 600.0f}});
    ASSERT_TRUE(StepUntilCurrent<Game::SnowFall>(10));
    Step(kStepsPerSecond);
    // Kept to tell the same snow from a new effect while it fades.
    const Handle snow = Manager().currentEffect;
    const float before = Manager().strength;
    Manager().StartForcedRain();
    EXPECT_FALSE(Manager().scheduled);
    EXPECT_TRUE(Manager().forcedFadeOut);
    // At a fifth of the strength per second: quicker than the timetable.
    const int fadeSteps = static_cast<int>(before * 5.0f / kStep);
    // Stopping one step early and then taking two leaves room for rounding on both sides of the
    // exact step.
    Step(fadeSteps - 1);
    EXPECT_EQ(Manager().currentEffect, snow);
    EXPECT_GT(Manager().strength, 0.0f);
    Step(2);
    ASSERT_NE(Current<Game::Rain>(), nullptr);
    EXPECT_TRUE(ObjectsOf<Game::SnowFall>().empty());
    Game::Rain& rain = *Current<Game::Rain>();
    EXPECT_EQ(rain.intensity, 100.0f);
    // Forced rain comes from no timetable entry, so code reading the description has to expect it
    // to be empty.
    EXPECT_FALSE(rain.description);
    EXPECT_FALSE(Manager().forcedFadeOut);
    EXPECT_NE(Log().find("weather remove snow at"), std::string::npos) << Log();
    EXPECT_NE(Log().find("weather start rain 100 at"), std::string::npos) << Log();
    Step(5 * kStepsPerSecond);
    // At the timetable's 15-second fade it would stand near a third by now. The exact 1 also shows
    // that the strength is capped, as does the second that follows.
    EXPECT_EQ(rain.strength, 1.0f);
    Step(kStepsPerSecond);
    EXPECT_EQ(Current<Game::Rain>(), &rain) << "it stays for the rest of the level";
    EXPECT_EQ(rain.strength, 1.0f);
}

TEST_F(WeatherTest, PausingHoldsTheRainLoopAndResumesIt)
{
    Start({});
    Manager().StartForcedRain();
    // With no effect to fade out first, two steps are enough for the forced rain to be there with
    // its loop playing.
    Step(2);
    const Game::Rain* rain = Current<Game::Rain>();
    ASSERT_NE(rain, nullptr);
    ASSERT_TRUE(rain->rainLoop);
    EngineSound* loop = rain->rainLoop->sound;
    ASSERT_TRUE(sndIsPlaying(loop));
    Manager().SetPaused(true);
    EXPECT_FALSE(sndIsPlaying(loop));
    // Pauses are not counted: after two of them a single resume has to bring the loop back, and a
    // second resume must leave it playing.
    Manager().SetPaused(true);
    EXPECT_FALSE(sndIsPlaying(loop));
    Manager().SetPaused(false);
    EXPECT_TRUE(sndIsPlaying(loop));
    Manager().SetPaused(false);
    EXPECT_TRUE(sndIsPlaying(loop));
}

TEST_F(WeatherTest, SnowPausingChangesNothing)
{
    Start({{"Snow", 50.0f, 0.0f, 600.0f}});
    ASSERT_TRUE(StepUntilCurrent<Game::SnowFall>(10));
    Manager().SetPaused(true);
    // No step runs between the two calls, so this covers just the calls themselves and that the
    // snow stays current.
    Manager().SetPaused(false);
    EXPECT_NE(Current<Game::SnowFall>(), nullptr);
}

class RainAndSnowTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // An empty timetable keeps scheduled weather out of the level; the effects under test are
        // made directly.
        WriteLevelMetadata(1, "");
        LoadLevel(1);
    }
};

// Drops as appended: x up to 1024, scale from 0.75, speed by kind.
TEST_F(RainAndSnowTest, RainAtFullIntensity)
{
    HandleOf<Game::Rain> rain = Game::NewForcedRain();
    EXPECT_EQ(rain->maximumDrops, 800);
    EXPECT_EQ(rain->lifetime, 1.0f);
    // The manager normally sets the strength. This rain is held by the test alone, so it is set by
    // hand.
    rain->strength = 1.0f;
    rain->Update(kStep);
    // 800 x 0.017 = 13.6, of which only whole drops appear.
    ASSERT_EQ(rain->drops.Count(), 13) << "800 a second";
    int multidrops = 0;
    for (const Game::Particle& drop : rain->drops) {
        const bool multi = drop.kind == Game::Rain::kMultidrop;
        multidrops += multi ? 1 : 0;
        EXPECT_TRUE(drop.kind == 0 || multi);
        EXPECT_GE(drop.x, -171.0f);
        EXPECT_LE(drop.x, 1024.0f);
        EXPECT_GE(drop.directionX, -0.3f);
        EXPECT_LE(drop.directionX, -0.1f);
        // New drops start just above the screen's top edge, and the update that appends them
        // neither moves nor ages them.
        EXPECT_EQ(drop.y, -rain->raindropHeight);
        EXPECT_GE(drop.scale, 0.75f);
        EXPECT_LE(drop.scale, 1.35f);
        EXPECT_GE(drop.speed, multi ? 300.0f : 600.0f);
        EXPECT_LE(drop.speed, multi ? 500.0f : 800.0f);
        EXPECT_EQ(drop.age, 0.0f);
    }
    EXPECT_LT(multidrops, 13);
    int most = 0;
    for (int i = 0; i < 3 * kStepsPerSecond; ++i) {
        rain->Update(kStep);
        most = std::max(most, rain->drops.Count());
    }
    EXPECT_LE(most, 800);
    // Thirteen drops a step over a lifetime of about 59 steps would make only some 767, so the 0.6
    // left over from each step has to count towards later ones.
    EXPECT_GT(most, 780);
    EXPECT_EQ(rain->heaviness, 1.0f);
    // Three quarters of 255, cut to a whole number: the share of the scene that stays visible at
    // full strength.
    EXPECT_EQ(rain->ShadeAlpha(), 191);
    rain->strength = 0.0f;
    EXPECT_EQ(rain->ShadeAlpha(), 255);
}

TEST_F(RainAndSnowTest, ARainOfIntensityZeroMakesNoDrops)
{
    // A negative intensity behaves as zero: no drops are allowed, yet the lifetime still gets a
    // definite value, 6 against the 1 of full rain.
    HandleOf<Game::Rain> rain = Game::NewRain(HandleOf<Game::Metadata::WeatherEffectDesc>(), -5.0f);
    EXPECT_FALSE(rain->active);
    EXPECT_EQ(rain->maximumDrops, 0);
    EXPECT_EQ(rain->lifetime, 6.0f);
    for (int i = 0; i < kStepsPerSecond; ++i) {
        rain->Update(kStep);
    }
    EXPECT_EQ(rain->drops.Count(), 0);
    EXPECT_EQ(rain->heaviness, 0.0f);
}

// Drawn over the level, without drops: heavy rain at full strength leaves a
// quarter of a dark blue over the scene.
TEST_F(RainAndSnowTest, HeavyRainDarkensTheScene)
{
    // Taken before the rain joins the level, as the picture to compare with.
    const leveltest::Rgb before = leveltest::Pixel(DrawFrame(), 512, 400);
    HandleOf<Game::Rain> rain = Game::NewForcedRain();
    // No step runs here, so the flag that lets an object be drawn and the heaviness that builds up
    // over updates are both set by hand.
    rain->readyToDraw = true;
    rain->heaviness = 1.0f;
    rain->strength = 1.0f;
    Game::GameScreen::Add(gGame->currentLevel, rain);
    const leveltest::Rgb after = leveltest::Pixel(DrawFrame(), 512, 400);
    EXPECT_TRUE(
        leveltest::Near(after, {before.r * 3 / 4, before.g * 3 / 4, before.b * 3 / 4 + 2}, 3))
        << before.r << "," << before.g << "," << before.b << " -> " << after.r << "," << after.g
        << "," << after.b;
    // The rain was added by hand, so it is taken out by hand before the handle ends.
    Game::GameScreen::Remove(gGame->currentLevel, rain);
}

TEST_F(RainAndSnowTest, SnowAtFullIntensity)
{
    HandleOf<Game::SnowFall> snow =
        Game::NewSnowFall(HandleOf<Game::Metadata::WeatherEffectDesc>(), 100.0f);
    EXPECT_EQ(snow->maximumFlakes, 800);
    EXPECT_EQ(snow->lifetime, 20.0f);
    snow->Update(1.0f);
    // 800 flakes spread over a lifetime of 20 seconds make 40 a second, and one whole second
    // passes in this single update.
    ASSERT_EQ(snow->flakes.Count(), 40);
    for (const Game::Particle& flake : snow->flakes) {
        EXPECT_GE(flake.speed, 10.0f);
        EXPECT_LE(flake.speed, 15.0f);
        EXPECT_GE(flake.age, -3.1416f);
        EXPECT_LE(flake.age, 0.0f);
        EXPECT_GE(flake.x, -171.0f);
        EXPECT_LE(flake.x, 1024.0f);
        EXPECT_GE(flake.scale, 0.375f);
        EXPECT_LE(flake.scale, 0.8625f);
    }
    const float first = snow->flakes.At(0).speed;
    // Speed and height are read before the update, as both change in it.
    const float y = snow->flakes.At(0).y;
    snow->Update(kStep);
    EXPECT_FLOAT_EQ(snow->flakes.At(0).speed, first + 6.0f * kStep);
    // The order matters: a flake at speed 10 falls 10 x 0.017 = 0.17 and only then speeds up to
    // 10.102.
    EXPECT_FLOAT_EQ(snow->flakes.At(0).y, y + first * kStep) << "moved by the old speed";
    HandleOf<Game::SnowFall> none =
        Game::NewSnowFall(HandleOf<Game::Metadata::WeatherEffectDesc>(), 0.0f);
    EXPECT_EQ(none->lifetime, 25.0f);
    none->Update(1.0f);
    // The same full second that gave 40 flakes above gives none at intensity zero.
    EXPECT_EQ(none->flakes.Count(), 0);
}

} // namespace
