// The flights to the HUD on a running level: their timing by their sound,
// the goal flights' templates and arrival, the lost star falling from its
// marker, and the result stars growing into their slots.
#include "../support/LevelFixture.h"

#include "engine/SoundTestFiles.h"
#include "engine/sound/Sound.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Widescreen.h"
#include "gamedata/LevelInfo.h"
#include "gui/GUI.h"
#include "hud/GoalCompletedEffect.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedStar.h"
#include "hud/LevelCompletedStarSlot.h"
#include "hud/SecretPathApearringEffect.h"
#include "hud/SplineEffect.h"
#include "hud/StarLostEffect.h"
#include "units/navigation/Spline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::ObjectAs;
using Game::SplineEffect;
using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

// Seconds of one step. The expected step counts below are worked out from it, so it has to match
// the step by which the fixture advances the level.
constexpr float kStep = 0.017f;
// Serves both as the index into the level row's goals and as the number by which the panel finds
// the goal.
constexpr int32_t kQuestGoal = 60;

// Builds the pieces of a flight by hand, such as sounds of a chosen length and plain boxes for
// source and target, and measures flights by counting steps until the effect stands on its path's
// last point.
class SplineEffectTest : public leveltest::LevelFixture {
protected:
    void TearDown() override
    {
        // These are globals, so a test that widens the screen would shift the drawing of later
        // ones. Resetting them here also covers a test that stops early on a failed ASSERT.
        gWidescreen = false;
        gWidescreenOffset = 0;
        LevelFixture::TearDown();
    }

    // A silent sound of that many seconds, by its file name.
    ResourceRef<SoundSample> SoundOf(float seconds)
    {
        // The name carries tenths of a second, so 3.0 gives len30. Two lengths within the same
        // tenth would share one file.
        const std::string name = "len" + std::to_string(static_cast<int>(seconds * 10.0f));
        // One channel of 16-bit samples at 11025 Hz: 3 seconds make 33075 frames and, at two bytes
        // a frame, 66150 bytes of zeros.
        const auto frames = static_cast<size_t>(seconds * 11025.0f);
        WriteWork("data/sounds/" + name + ".wav",
                  soundfiles::Wav(soundfiles::Pcm16(1, 11025), std::string(frames * 2, '\0')));
        return ResourceRef<SoundSample>(
            Resources::GetSound(String(("data\\sounds\\" + name + ".wav").c_str())));
    }
    static HandleOf<Game::GameObject> Box(float left, float top, float width, float height)
    {
        HandleOf<Game::GameObject> box = New<Game::GameObject>();
        box->x = left;
        box->y = top;
        box->w = width;
        box->h = height;
        return box;
    }
    static Handle Sparkles()
    {
        return Game::NewParticlesObject(String("data\\particles\\goal_completed.pyro"), nullptr,
                                        true);
    }
    static const Game::Spline& TemplateOf(int32_t index)
    {
        return *ObjectAs<Game::Spline>(SplineEffect::Template(index));
    }
    static IntPoint LastPoint(const Game::Spline& curve)
    {
        // The curve must have at least one point, or the index would be -1.
        return curve.points.At(curve.points.Count() - 1);
    }
    static bool AtEnd(const SplineEffect& effect)
    {
        const IntPoint end = LastPoint(*effect.path);
        // The comparison is exact on purpose. An arriving effect is put on the whole-number end
        // point itself, so one that is merely close still counts as flying.
        return effect.x == static_cast<float>(end.x) && effect.y == static_cast<float>(end.y);
    }
    // Steps until the effect stands at its path's end; the steps taken.
    int StepsToArrive(const SplineEffect& effect, int most)
    {
        // Returns most when the effect never arrives, so a caller has to compare the result with
        // that limit to know that it did.
        int steps = 0;
        while (!AtEnd(effect) && steps < most) {
            Step();
            ++steps;
        }
        return steps;
    }
    static Game::GoalsPanel& Panel() { return *ObjectAs<Game::GUI>(Level().hud)->goalsPanel; }
};

// The flight takes the sound's length less one second. Where that leaves nothing, or there is no
// sound, it takes one second.
TEST_F(SplineEffectTest, AFlightLastsItsSoundLessASecondOrOneSecondAtAnyDistance)
{
    LoadLevel(1);
    struct Case {
        const char* what;
        float soundSeconds; // 0: none
        float flight;
    };
    // The last case is the edge: 1 second less 1 would leave a flight of no length, so the
    // fallback of one second applies.
    const Case cases[] = {
        {"a 3-s sound", 3.0f, 2.0f},
        {"no sound", 0.0f, 1.0f},
        {"a sound of exactly 1 s", 1.0f, 1.0f},
    };
    const HandleOf<Game::GameObject> target = Box(400, 740, 120, 20);
    for (const Case& c : cases) {
        // One source lies near the target and the other far above it, yet the same count is
        // expected for both: the length of the path changes the speed and not the time.
        for (const float sourceY : {700.0f, 60.0f}) {
            const ResourceRef<SoundSample> sound =
                c.soundSeconds > 0.0f ? SoundOf(c.soundSeconds) : ResourceRef<SoundSample>();
            HandleOf<SplineEffect> effect = New<SplineEffect>();
            effect->StartByValue(Box(300, sourceY, 40, 40), target, Sparkles(),
                                 SplineEffect::Template(SplineEffect::kLowerThirdPath), sound);
            const int steps = StepsToArrive(*effect, 5 * kStepsPerSecond);
            // For the 3-second sound, 2.0 / 0.017 is 117.6, cut to 117, so step 118 is the first
            // past the end. For a one-second flight, 58.8 gives step 59.
            EXPECT_EQ(steps, static_cast<int>(c.flight / kStep) + 1)
                << c.what << " from y " << sourceY << ": arrives on the first step past the end";
            EXPECT_FALSE(effect->particles->playing) << c.what;
        }
    }
}

TEST_F(SplineEffectTest, AGoalsFlightTakesItsTemplateByTheSourcesCentreAndEndsAtTheItem)
{
    LoadLevel(1);
    struct Case {
        float centre;
        int32_t path;
    };
    // The borders lie at 256 and 512 and belong to the lower band on the screen: 255.9 still takes
    // the upper path and 256.0 already the middle one. A centre of 800 stays with the lower path.
    const Case cases[] = {
        {255.9f, SplineEffect::kUpperThirdPath},  {256.0f, SplineEffect::kMiddleThirdPath},
        {511.9f, SplineEffect::kMiddleThirdPath}, {512.0f, SplineEffect::kLowerThirdPath},
        {800.0f, SplineEffect::kLowerThirdPath},
    };
    // The position has a fraction so that the expected points also show how it is dropped: 401.5
    // becomes 401.
    const HandleOf<Game::GameObject> item = Box(401.5f, 741.0f, 120.0f, 21.0f);
    for (const Case& c : cases) {
        // The box is 60 high and starts 30 above the wanted centre, which puts its middle exactly
        // on c.centre.
        HandleOf<Game::GoalCompletedEffect> effect =
            New<Game::GoalCompletedEffect>(Box(100.0f, c.centre - 30.0f, 50.0f, 60.0f), item);
        const Game::Spline& shape = TemplateOf(c.path);
        // The path begins at the source's middle, 100 + 50 / 2 = 125 across, with the fraction of
        // the height cut off, so 255.9 gives 255.
        std::vector<IntPoint> expected = {{125, static_cast<int32_t>(c.centre)}};
        // The template's last point is left out, because the approach to the item takes its place.
        for (int32_t i = 0; i + 1 < shape.points.Count(); ++i) {
            expected.push_back(shape.points.At(i));
        }
        // The flight ends with a run along the item: from half its height left of it, 401 - 10 =
        // 391 at its top edge, to its right edge at half its height, 401 + 120 = 521 and 741 + 10
        // = 751.
        expected.push_back({401 - 21 / 2, 741});
        expected.push_back({521, 751});
        const std::vector<IntPoint> points(effect->path->points.begin(),
                                           effect->path->points.end());
        EXPECT_EQ(points, expected) << "centre " << c.centre;
        EXPECT_EQ(effect->layer, 110);
        EXPECT_EQ(effect->particles->layer, 110);
    }
}

TEST_F(SplineEffectTest, ASourcelessFlightOnAnEmptyTemplateIsLoggedAndArrivesAtOnce)
{
    LoadLevel(1);
    HandleOf<SplineEffect> effect = New<SplineEffect>();
    // With neither a source nor template points, the target alone supplies the path. One step must
    // be enough to arrive, at the target's right edge, 400 + 120 = 520.
    effect->StartByValue(Handle(), Box(400, 740, 120, 20), Sparkles(), New<Game::Spline>(),
                         ResourceRef<SoundSample>());
    Step();
    EXPECT_TRUE(AtEnd(*effect));
    EXPECT_EQ(effect->x, 520.0f);
    EXPECT_FALSE(effect->particles->playing) << "arrived";
    EXPECT_NE(Log().find("template without points"), std::string::npos);
}

// The demo's first level with one goal of its own: reaching it sends the
// sparkles from the main building; the goal, its experience and the level's
// end come when they arrive, a second before "task_completed" ends.
TEST_F(SplineEffectTest, AGoalIsDoneWhenItsSparklesArriveAndTheLevelEndsThen)
{
    // The row is changed before LoadLevel, because the level takes its goals from it. Amounts and
    // prerequisites of all kinds are cleared so that no other goal can hold up the level's end.
    Game::LevelInfo& row = gGame->levelsInfo.At(0);
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        row.Goals.At(kind).Amount = 0;
        row.Goals.At(kind).Prerequisites.Clear();
    }
    row.Goals.At(kQuestGoal).Amount = 1;
    row.Goals.At(kQuestGoal).Id = 1;
    Game::Level& level = LoadLevel(1);
    Step();
    Game::GoalItem& goal = *Panel().GetGoal(kQuestGoal);
    // One unit of progress meets the amount of 1. The completed field is set at once, while
    // IsCompleted stays false until the sparkles land, and the test relies on that difference.
    goal.AddProgress(1, level.mainBuilding);
    ASSERT_TRUE(goal.completed);
    const std::vector<Game::GoalCompletedEffect*> flights = ObjectsOf<Game::GoalCompletedEffect>();
    ASSERT_EQ(flights.size(), 1u);
    const float length = SplineEffect::SoundLength(flights[0]->sound);
    ASSERT_GT(length, 1.5f) << "the demo's task_completed is over a second";
    EXPECT_EQ(Played("task_completed"), 1);

    // The flight arrives on step flight + 1. Stopping at flight - 2 leaves it in the air, and four
    // more steps reach flight + 2, just past arrival. With a 2-second sound that is step 56, then
    // step 60, with arrival on 59.
    const int flight = static_cast<int>((length - 1.0f) / kStep);
    Step(flight - 2);
    EXPECT_FALSE(goal.IsCompleted()) << "still flying";
    EXPECT_FALSE(level.completed);
    EXPECT_EQ(Played("task_completed_up"), 0);
    Step(4);
    EXPECT_TRUE(goal.IsCompleted());
    EXPECT_EQ(Played("task_completed_up"), 1);
    // The level is given up to three more steps, since its end follows the goal's and need not
    // fall in the same step.
    EXPECT_TRUE(StepUntil(3, [&] { return level.completed; }));
}

TEST_F(SplineEffectTest, SecretPathSparksRunFromItsFirstPointToItsLastWithTheChime)
{
    LoadLevel(1);
    HandleOf<Game::Spline> secret = New<Game::Spline>();
    for (const IntPoint point : {IntPoint{100, 500}, IntPoint{260, 430}, IntPoint{420, 470}}) {
        secret->AddPoint(point);
    }
    // Done once, after the points are added and before the effect is given the curve to follow.
    secret->Rebuild();
    HandleOf<Game::SecretPathApearringEffect> effect =
        New<Game::SecretPathApearringEffect>(Handle(), secret);
    EXPECT_EQ(effect->particles->path, String("data\\particles\\secret_path_sparks.pyro"));
    EXPECT_TRUE(effect->particles->playing);
    EXPECT_EQ(Played("task_completed"), 1);
    // Checked before any step is run: the constructor already puts the effect on the first point,
    // so the sparks do not show up elsewhere first.
    EXPECT_EQ(effect->x, 100.0f);
    EXPECT_EQ(effect->y, 500.0f);
    EXPECT_EQ(LastPoint(*effect->path), (IntPoint{420, 470})) << "every point of the path";
    const float length = SplineEffect::SoundLength(effect->sound);
    ASSERT_GT(length, 1.5f) << "the demo's task_completed is over a second";

    // The same rule as for other flights: the sound's length less a second, cut to whole steps,
    // plus the one that passes the end.
    EXPECT_EQ(StepsToArrive(*effect, 5 * kStepsPerSecond),
              static_cast<int>((length - 1.0f) / kStep) + 1);
    EXPECT_FALSE(effect->particles->playing);
}

TEST_F(SplineEffectTest, TheLostStarFallsFromItsMarkerOnAWideScreen)
{
    LoadLevel(1);
    // Set after loading and put back by TearDown. The offset has to be in place before the star is
    // made, since its path is worked out in the constructor.
    gWidescreen = true;
    gWidescreenOffset = 171;
    // A marker left of zero lies in the strip that a wide screen adds. The path stores -60 - 171 =
    // -231, while the star's own position after a step is again close to the marker's -60.
    const HandleOf<Game::GameObject> marker = Box(-60.0f, 300.0f, 32.0f, 32.0f);
    HandleOf<Game::StarLostEffect> star = New<Game::StarLostEffect>(marker);
    EXPECT_EQ(star->path->points.At(0), (IntPoint{-231, 300})) << "kept free of the offset";
    const Game::Spline& trail = TemplateOf(SplineEffect::kStarLostTrail);
    const IntPoint trailEnd = LastPoint(trail);
    // The fall goes 500 further down than the template's own last point.
    EXPECT_EQ(LastPoint(*star->path), (IntPoint{trailEnd.x, trailEnd.y + 500}));
    EXPECT_EQ(star->layer, 711);
    EXPECT_EQ(star->particles->layer, 710);
    Step();
    EXPECT_FALSE(star->particles->playing) << "one short burst at the marker";
    EXPECT_NEAR(star->x, marker->x, 12.0f) << "a step along its path";
    EXPECT_NEAR(star->y, marker->y, 12.0f);
    // The speed starts at 400 and grows by 100 a second, so one step of 0.017 s makes it 401.7.
    EXPECT_NEAR(star->speed, 400.0f + 100.0f * kStep, 0.01f);

    // The star's heart on the screen, with the renderer's own shift; the
    // sparkles left out so that only the star makes the difference.
    star->particles->autoRegister = false;
    const float side = star->image->GetWidth();
    // When the star's box is wider than its image, half the difference is taken off to find the
    // image's edge. The 171 is added because the renderer shifts the picture, while x itself is
    // kept without the shift. The height uses 0.55, a little below the middle.
    const int heartX = static_cast<int>(star->x - (star->w - side) / 2.0f + side * 0.5f) + 171;
    const int heartY = static_cast<int>(star->y - (star->h - side) / 2.0f + side * 0.55f);
    const Rgb drawn = Pixel(DrawFrame(), heartX, heartY);
    star->visible = false;
    // No step is run between the two frames, so nothing has moved and the pixel can change only
    // through the star's visibility. This guards against a background that happens to be gold.
    const Rgb hidden = Pixel(DrawFrame(), heartX, heartY);
    EXPECT_TRUE(drawn.r > 200 && drawn.g > 120 && drawn.b < 120)
        << "gold: " << drawn.r << ',' << drawn.g << ',' << drawn.b;
    EXPECT_FALSE(Near(drawn, hidden, 30));
}

TEST_F(SplineEffectTest, AResultStarGrowsOverItsSoundLessASecondAndFillsItsSlotOnce)
{
    LoadLevel(1);
    HandleOf<Game::LevelCompletedStarSlot> slot = New<Game::LevelCompletedStarSlot>();
    slot->x = 420.0f;
    slot->y = 230.0f;
    // The slot is named by its object index, so it has to outlive the stars that report to it. The
    // constructor does not take the callback, hence the assignment to each star that is meant to
    // fill the slot.
    const Delegate fill(slot.Index(), &Game::LevelCompletedStarSlot::OnStarArrived);

    // A star from a marker starts at the size of the time bar's small star,
    // flies the marked path and fills the slot with one burst.
    const HandleOf<Game::GameObject> marker = Box(530.5f, 20.0f, 32.0f, 32.0f);
    HandleOf<Game::LevelCompletedStar> first = New<Game::LevelCompletedStar>(marker, slot);
    first->slotCallback = fill;
    EXPECT_EQ(first->scale, 0.5f) << "32 of 64 points";
    EXPECT_EQ(first->path->points.At(0), (IntPoint{530, 20}));
    // The marker's position, with its fraction cut off, is put in front of the template, so the
    // template's first point comes second.
    EXPECT_EQ(first->path->points.At(1), TemplateOf(SplineEffect::kStarPath).points.At(0));
    EXPECT_EQ(LastPoint(*first->path), (IntPoint{420, 230}));
    EXPECT_EQ(Played("star_fly"), 2) << "started twice at once";
    EXPECT_EQ(Played("star_start"), 1);
    // StepsToArrive gives back its limit when the star never lands, so a smaller count is the
    // proof of arrival.
    ASSERT_LT(StepsToArrive(*first, 5 * kStepsPerSecond), 5 * kStepsPerSecond);
    EXPECT_FALSE(first->visible);
    EXPECT_TRUE(slot->filled);
    EXPECT_TRUE(slot->particles->playing) << "the burst";
    EXPECT_EQ(Played("star_end"), 1);
    // Three updates add up to 0.051 s, just over the 0.05 s that the star takes to appear in the
    // slot.
    for (int i = 0; i < 3; ++i) {
        slot->Update(kStep);
    }
    EXPECT_EQ(slot->starAlpha, 1.0f) << "in within 0.05 s";
    // The first burst must die out completely here, or the check after the second star could not
    // tell old particles from a new burst.
    ASSERT_TRUE(
        StepUntil(3 * kStepsPerSecond, [&] { return !slot->particles->HasLiveParticles(); }));

    // The relax-mode star starts where the easy path does.
    HandleOf<Game::LevelCompletedStar> second = New<Game::LevelCompletedStar>(slot);
    second->slotCallback = fill;
    EXPECT_EQ(second->path->points.At(0), TemplateOf(SplineEffect::kStarPathEasy).points.At(0));
    ASSERT_LT(StepsToArrive(*second, 5 * kStepsPerSecond), 5 * kStepsPerSecond);
    EXPECT_FALSE(second->visible);
    Step(2);
    EXPECT_FALSE(slot->particles->HasLiveParticles()) << "a filled slot does not burst again";

    struct Growth {
        const char* what;
        float soundSeconds; // 0: none
        float fullAfter;    // from scale 0.5
    };
    // Growing from 0 to 1 takes the sound's length less a second, or one second where that leaves
    // nothing. Starting at 0.5 halves it: 3 s gives 2 s and so 1 s here, and the other two give
    // 0.5 s.
    for (const Growth& g : {Growth{"a 3-s star_fly", 3.0f, 1.0f}, Growth{"no sound", 0.0f, 0.5f},
                            Growth{"a 1-s sound", 1.0f, 0.5f}}) {
        HandleOf<Game::LevelCompletedStar> star = New<Game::LevelCompletedStar>(slot);
        // The sound is replaced after construction and before the first step, so the growth
        // follows the new length and not that of the sound the star was made with.
        star->sound = g.soundSeconds > 0.0f ? SoundOf(g.soundSeconds) : ResourceRef<SoundSample>();
        star->scale = 0.5f;
        // For 1.0 s this is 58 steps, which bring the scale to about 0.993. One more would pass 1,
        // and the exact check below shows that it is held there. For 0.5 s it is 29 steps, with
        // the same result.
        const int full = static_cast<int>(g.fullAfter / kStep);
        Step(full);
        EXPECT_LT(star->scale, 1.0f) << g.what;
        EXPECT_GT(star->scale, 0.95f) << g.what;
        Step();
        EXPECT_EQ(star->scale, 1.0f) << g.what;
    }
}

} // namespace
