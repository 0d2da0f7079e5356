// The lumber mills on level 1 laid out as level 6's north edge: the work
// blend, the plain mill's smoke and saw at full strength, the improved
// mill's layers read back on their own, its saw loop and animation speed,
// and what finishing and pulling down each mill and pit is worth.
#include "MillLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/render/Renderer.h"
#include "gui/GUI.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalsPanel.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace buildingtest {
namespace {

using leveltest::Rgb;

// The tests write a mill's fields directly and then call Update or a draw method on it, so a check
// sees that one step and not the whole level running. For the improved mill the path is SetYard,
// then YardPixel, then a comparison with a colour worked out by hand through Over. MillLevel
// supplies the four buildings used below: mill, sawYard, pit and mine.
class LumberMillTest : public MillLevel {
protected:
    // The improved mill's layers alone, read at a point of the yard's frame.
    Rgb YardPixel(int x, int y)
    {
        // The work clip's picture sits at its recorded offset from the placement point, so x and y
        // count from the picture's own corner and stay right if the building moves.
        const IntPoint at = sawYard->PlacementPoint();
        const IntPoint offset = sawYard->settings->GetWorkClip()->GetAnimation()->record->Offset;
        // The yard is drawn afresh on each call, so a reading shows the fields as they are now.
        // Nothing else is in the frame, and a point that no layer covers reads as pure black,
        // which the gap and broken checks below rely on.
        const platform::PixelImage frame =
            DrawnAlone([this](Renderer* renderer) { sawYard->DrawAnimation(renderer); });
        return leveltest::Pixel(frame, at.x + offset.x + x, at.y + offset.y + y);
    }

    // No Update runs between this and the next reading, so the blend can't drift from the value
    // given. A burn level above 0 also sets the burning flag; level 0 with burnt set gives a
    // charred yard without any glow.
    void SetYard(float blend, float burnLevel, bool burnt)
    {
        sawYard->extraFade = blend;
        sawYard->canBurn = true;
        sawYard->burning = burnLevel > 0.0f;
        sawYard->burnLevel = burnLevel;
        sawYard->burnt = burnt;
    }

    // The colour over the one below at the opacity, as the blending does.
    static Rgb Over(const Rgb& top, float alpha, const Rgb& below)
    {
        // Rounding to the nearest value keeps the error of one mix within half a step. That
        // matters because the calls are nested up to three deep, and plain truncation would pull
        // the result darker at each layer.
        const auto mix = [alpha](int a, int b) {
            return static_cast<int>(std::lround(a * alpha + b * (1.0f - alpha)));
        };
        return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b)};
    }

    // The tolerance of 3 leaves room for rounding in the drawn layers, which may be mixed in
    // another order or precision than here. Wider differences mean a wrong opacity or a wrong
    // layer order.
    static void ExpectNear(const Rgb& seen, const Rgb& expected, const char* what)
    {
        EXPECT_TRUE(leveltest::Near(seen, expected, 3))
            << what << ": " << seen.r << "," << seen.g << "," << seen.b << " against " << expected.r
            << "," << expected.g << "," << expected.b;
    }
};

TEST_F(LumberMillTest, TheWorkLooksFadeAtThreeASecondWhileAWorkerIsAtWork)
{
    // The plain mill's blend holds unless it stands whole and unburnt; the
    // improved mill's holds only when broken and falls while on fire.
    struct Case {
        const char* what;
        float timer;
        bool almostDone;
        bool broken;
        float built;
        bool burning;
        bool burnt;
        float blend;
        float plain;
        float improved;
    };
    // One Update of 0.1 s at three a second moves the blend by 0.3, so working goes from 0 to 0.3
    // and almost done from 1 to 0.7. Progress has to be above 0 for a rise: a queued job, at 0,
    // already lets the blend fall. The idle row starts at 0.1 and checks that the fall stops at 0
    // and doesn't reach -0.2.
    const Case cases[] = {
        {"working", 0.5f, false, false, 1.0f, false, false, 0.0f, 0.3f, 0.3f},
        {"almost done", 0.9f, true, false, 1.0f, false, false, 1.0f, 0.7f, 0.7f},
        {"queued", 0.0f, false, false, 1.0f, false, false, 0.5f, 0.2f, 0.2f},
        {"idle", -1.0f, false, false, 1.0f, false, false, 0.1f, 0.0f, 0.0f},
        {"broken", 0.5f, false, true, 1.0f, false, false, 0.5f, 0.5f, 0.5f},
        {"unfinished", 0.5f, false, false, 0.9f, false, false, 0.5f, 0.5f, 0.8f},
        {"burning", 0.5f, false, false, 1.0f, true, false, 0.5f, 0.5f, 0.2f},
        {"burnt", 0.5f, false, false, 1.0f, false, true, 0.5f, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        // Both mills go through the same rows by their common base, so a differing result comes
        // from the class and not from the input.
        for (Game::Factory* works : {static_cast<Game::Factory*>(mill.Get()),
                                     static_cast<Game::Factory*>(sawYard.Get())}) {
            // All inputs are rewritten before each Update, since the same two buildings serve
            // every row and would otherwise carry the flags of the row before.
            works->workProgress = c.timer;
            works->almostDone = c.almostDone;
            works->broken = c.broken;
            works->buildProgress = c.built;
            works->canBurn = true;
            works->burning = c.burning;
            works->burnt = c.burnt;
            works->extraFade = c.blend;
            works->Update(0.1f);
            const bool improved = works == sawYard.Get();
            EXPECT_NEAR(works->extraFade, improved ? c.improved : c.plain, 1e-6f)
                << c.what << (improved ? ", improved" : ", plain");
        }
    }
}

TEST_F(LumberMillTest, ThePlainMillSmokesAndSawsOnlyAtFullStrengthAPuffEveryTwoSeconds)
{
    // A frame of 0.017 s adds 0.051 to the blend, so it is full at the 20th frame, after 0.34 s.
    // With puffs about 2 s apart the third falls near 4.35 s, inside the 4.5 s loop, and a fourth
    // would come well after it.
    mill->workProgress = 0.5f;
    std::vector<float> puffs;
    float seconds = 0.0f;
    while (seconds < 4.5f) {
        // The state before the Update is kept so that the frame on which the blend becomes full is
        // recognised once, and the smoke and saw are checked on that very frame. The exact
        // comparison works because the blend stops at 1 itself.
        const bool full = mill->extraFade == 1.0f;
        mill->Update(0.017f);
        seconds += 0.017f;
        if (mill->extraFade < 1.0f) {
            EXPECT_FALSE(mill->smoke->playing) << seconds;
            EXPECT_FALSE(mill->firstSoundInstance) << seconds;
            // The timer rests at 1 while the blend is short, and it reads 0 on a frame that gives
            // a puff. That is why the first puff needs no wait of two seconds once the mill is at
            // full strength.
            EXPECT_EQ(mill->smokeTimer, 1.0f);
        } else if (mill->smokeTimer == 0.0f) {
            puffs.push_back(seconds);
        }
        if (!full && mill->extraFade == 1.0f) {
            EXPECT_TRUE(mill->smoke->playing);
            EXPECT_TRUE(mill->firstSoundInstance && mill->firstSoundInstance->IsPlaying())
                << "the saw loops at once";
        }
    }
    ASSERT_EQ(puffs.size(), 3u);
    EXPECT_NEAR(puffs[0], 1.0f / 3.0f, 0.018f) << "a puff as soon as the blend is full";
    EXPECT_NEAR(puffs[1] - puffs[0], 2.0f, 0.018f);
    EXPECT_NEAR(puffs[2] - puffs[1], 2.0f, 0.018f);
    EXPECT_EQ(Played("saw"), 1) << "one loop all along";

    // The job still has progress 0.5, so almostDone alone turns the blend round. A single frame
    // takes it from 1 to about 0.95, and that is already enough to stop both smoke and saw.
    mill->almostDone = true;
    mill->Update(0.017f);
    EXPECT_FALSE(mill->smoke->playing);
    EXPECT_FALSE(mill->firstSoundInstance) << "the saw stops with the blend";
}

TEST_F(LumberMillTest, ThePlainMillDrawsItsWorkLookTwentyPointsUpAndNoneWhenBroken)
{
    // Two pictures that differ just in the blend are compared point by point, so whatever changes
    // between them must be the work look.
    const auto body = [this](Renderer* renderer) { mill->DrawBody(renderer); };
    mill->extraFade = 0.0f;
    const platform::PixelImage idle = DrawnAlone(body);
    mill->extraFade = 1.0f;
    const platform::PixelImage working = DrawnAlone(body);
    const IntPoint at = mill->PlacementPoint();
    // These start values would pass both row checks below if nothing changed at all, so the count
    // of changed points is what proves that the layer was drawn.
    int top = 10000;
    int bottom = -1;
    int changed = 0;
    for (int y = at.y; y < at.y + 160; ++y) {
        for (int x = at.x; x < at.x + 128; ++x) {
            if (!leveltest::Near(leveltest::Pixel(idle, x, y), leveltest::Pixel(working, x, y),
                                 8)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++changed;
            }
        }
    }
    // The layer's usual top is its recorded offset below the placement point; the mill draws it 20
    // points higher. The changed rows must lie within the 64 rows from there.
    const int layerTop =
        at.y + mill->settings->GetWorkClip()->GetAnimation()->record->Offset.y - 20;
    EXPECT_GT(changed, 40);
    EXPECT_GE(top, layerTop);
    EXPECT_LT(bottom, layerTop + 64);

    mill->broken = true;
    mill->extraFade = 0.0f;
    const platform::PixelImage brokenIdle = DrawnAlone(body);
    mill->extraFade = 1.0f;
    const platform::PixelImage brokenWorking = DrawnAlone(body);
    // Here the whole pictures are compared byte for byte, without a tolerance, so even a faint
    // trace of the work look would fail.
    EXPECT_EQ(brokenIdle.rgba, brokenWorking.rgba) << "a broken mill draws no saw bench";
}

TEST_F(LumberMillTest, TheImprovedMillsLayersBlendWithTheWorkAndCharWithTheGlow)
{
    // The blade, a gap between two teeth of the resting blade, the log
    // waiting on the rollers and a fence rail.
    constexpr int kBladeX = 64, kBladeY = 17, kGapX = 79, kGapY = 30;
    constexpr int kRollX = 8, kRollY = 39, kRailX = 20, kRailY = 51;
    const Rgb black{0, 0, 0};
    // The unmixed colours are read first, at blend 1 and 0 and then burnt, because the mixed cases
    // further down are computed from them.
    SetYard(1.0f, 0.0f, false);
    const Rgb saw = YardPixel(kBladeX, kBladeY);
    EXPECT_FALSE(leveltest::Near(YardPixel(kGapX, kGapY), black, 40)) << "the spinning disc";
    SetYard(0.0f, 0.0f, false);
    const Rgb resting = YardPixel(kBladeX, kBladeY);
    EXPECT_TRUE(leveltest::Near(YardPixel(kGapX, kGapY), black, 0)) << "between resting teeth";
    const Rgb roll = YardPixel(kRollX, kRollY);
    const Rgb fence = YardPixel(kRailX, kRailY);
    SetYard(0.0f, 0.0f, true);
    const Rgb charred = YardPixel(kBladeX, kBladeY);
    EXPECT_FALSE(leveltest::Near(resting, charred, 60)) << "a burnt saw is charred";
    const Rgb charredFence = YardPixel(kRailX, kRailY);
    EXPECT_FALSE(leveltest::Near(fence, charredFence, 40)) << "and so is its fence";

    // At blend 0.25 the log keeps 0.75 of its colour over black, and at 0.5 half of it: it fades
    // out as the work look comes in.
    for (const float blend : {0.25f, 0.5f}) {
        SetYard(blend, 0.0f, false);
        ExpectNear(YardPixel(kRollX, kRollY), Over(roll, 1.0f - blend, black), "the roll");
    }
    // Burning at level 0.18: glow g = 0.36, so the resting saw fades by
    // 1 - g^2 and the charred one comes in by the root of g, 0.6.
    SetYard(0.5f, 0.18f, false);
    const float fading = 1.0f - 0.36f * 0.36f;
    // Built from the bottom up: the working saw at 0.5, the resting one at 0.5 * 0.8704 = 0.4352,
    // the charred one at 0.5 * 0.6 = 0.3. Swapping two layers gives another colour.
    const Rgb blade =
        Over(charred, 0.5f * 0.6f, Over(resting, 0.5f * fading, Over(saw, 0.5f, black)));
    ExpectNear(YardPixel(kBladeX, kBladeY), blade, "the burning blade");
    // Unlike the blade, the fence shows its charred look in full at this low burn level and at
    // half blend, so neither value may thin it.
    ExpectNear(YardPixel(kRailX, kRailY), charredFence, "the fence on fire");

    sawYard->broken = true;
    EXPECT_TRUE(leveltest::Near(YardPixel(kBladeX, kBladeY), black, 0)) << "broken: no yard";
}

TEST_F(LumberMillTest, TheImprovedMillsSawSoundsFromEachStartToItsEnd)
{
    sawYard->StartCollect();
    Game::Task& step = *CollectStep(sawYard, 0);
    // The step's callbacks are invoked by hand instead of by a running plan, so the worker has to
    // be put on the step first.
    step.unit = Handle(FirstWorker().ownIndex);
    step.onStart.Invoke(Handle(step.ownIndex));
    ASSERT_TRUE(sawYard->firstSoundInstance);
    // A second reference keeps the sound instance alive after the mill lets go of its own, so that
    // the test can still ask whether it was really stopped.
    const ResourceRef<SoundInstance> loop = sawYard->firstSoundInstance;
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(Played("saw_circular"), 1);
    sawYard->Update(0.5f);
    EXPECT_TRUE(loop->IsPlaying()) << "it loops";
    step.onFinish.Invoke(Handle(step.ownIndex));
    EXPECT_FALSE(sawYard->firstSoundInstance);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(FirstWorker().outside);
}

TEST_F(LumberMillTest, TheImprovedMillsLooksRunWithTheBonusNeverSlowerAndRestAfterAnEnd)
{
    sawYard->workProgress = 0.5f;
    for (const float factor : {0.5f, 1.0f, 2.0f}) {
        Game::ProductionSpeedFactor = factor;
        const float before = sawYard->sawAnimation->elapsed;
        sawYard->Update(0.1f);
        // The factors 0.5, 1 and 2 advance the animation by 0.1, 0.1 and 0.2 s: a factor below 1
        // doesn't slow the looks.
        EXPECT_NEAR(sawYard->sawAnimation->elapsed - before, 0.1f * std::max(1.0f, factor), 1e-5f)
            << factor;
        // Exact equality, because saw, wood and worker have to stay on the same moment or the
        // picture falls apart.
        EXPECT_EQ(sawYard->woodAnimation->elapsed, sawYard->sawAnimation->elapsed);
        EXPECT_EQ(sawYard->workerAnimation->elapsed, sawYard->sawAnimation->elapsed);
    }
    // The end state is set by hand, without waiting for the fade: no job, almostDone set and the
    // blend at 0. One Update then has to put all three looks back to their first frame.
    sawYard->workProgress = -1.0f;
    sawYard->almostDone = true;
    sawYard->extraFade = 0.0f;
    sawYard->Update(0.1f);
    for (const Game::Animation* look : {sawYard->sawAnimation.Get(), sawYard->woodAnimation.Get(),
                                        sawYard->workerAnimation.Get()}) {
        EXPECT_EQ(look->elapsed, 0.0f);
        EXPECT_EQ(look->frame, 0);
    }
}

TEST_F(LumberMillTest, EachKindsFinishCountsItsGoalsExperienceAndSound)
{
    struct Case {
        Game::Factory* kind;
        const char* name;
        const char* built;
        int32_t buildGoal;
        const char* sound;
        const char* demolished;
        int32_t demolishGoal;
    };
    // The two mills share their building experience key and finish sound, while each row has goals
    // of its own. So experience is measured as a difference and sounds against those already
    // playing, but a goal's count can be checked as exactly 1.
    const Case cases[] = {
        {mill.Get(), "woodfactory1 info", "action_build_farm", 20, "woodfactory_finish",
         "action_demolish_lumbermill", 32},
        {sawYard.Get(), "woodfactory2 info", "action_build_farm", 23, "woodfactory_finish",
         "action_demolish_improved_lumbermill", 35},
        {pit.Get(), "stonefactory1 info", "action_build_stonepit", 21, "work_finish",
         "action_demolish_stonepit", 33},
        {mine.Get(), "stonefactory2 info", "action_build_improved_stonepit", 24, "mine_finish",
         "action_demolish_improved_stonepit", 36},
    };
    Game::GoalsPanel& goals = *Game::ObjectAs<Game::GUI>(Level().hud)->goalsPanel;
    auto& experience = *Game::ObjectAs<Game::ExpirienceManager>(gGame->experience);
    for (const Case& c : cases) {
        Game::GoalItem& building = *goals.GetGoal(c.buildGoal);
        Game::GoalItem& pulling = *goals.GetGoal(c.demolishGoal);
        // A target of 5 stays above the single count made for each goal here.
        building.ownTarget = pulling.ownTarget = 5;
        int32_t builtPoints = 0;
        int32_t pulledPoints = 0;
        ASSERT_TRUE(experience.points.Find(String(c.built), builtPoints)) << c.built;
        ASSERT_TRUE(experience.points.Find(String(c.demolished), pulledPoints)) << c.demolished;
        // Taken before the finish, since the second mill plays the same sound as the first and an
        // instance left from that row must not count for it.
        const std::vector<const SoundInstance*> earlier = Playing(c.sound);
        int32_t total = experience.levelTotal;
        // A wrong key goes in first, so the name check passes only if finishing really writes the
        // key.
        c.kind->textKey = String("broken x");
        c.kind->OnBuildFinished();
        EXPECT_EQ(c.kind->textKey, String(c.name));
        EXPECT_EQ(experience.levelTotal - total, builtPoints) << c.name;
        EXPECT_EQ(building.current, 1) << c.name;
        EXPECT_TRUE(PlayedSince(earlier, c.sound)) << c.name;
        // The total is read again so that the points for building don't count towards those for
        // pulling down.
        total = experience.levelTotal;
        c.kind->OnDemolishFinished();
        EXPECT_EQ(experience.levelTotal - total, pulledPoints) << c.name;
        EXPECT_EQ(pulling.current, 1) << c.name;
    }
}

} // namespace
} // namespace buildingtest
