// Particle objects over a fake kit: runs appended by Start and left to fade
// after Stop, the anchor plus the descriptor's offset, refresh restarts, and
// what a draw hands the kit (transform about the run's point, colour alpha).
// The last test plays a real effect on a level's screen.
#include "../objects/MapObjectLevel.h"
#include "../support/FakeParticleKit.h"

#include "environment/EditParticlesObject.h"
#include "environment/ParticlesObject.h"
#include "flow/GameScreen.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "framework/media/ParticleEffect.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace mapobjecttest {
namespace {

using leveltest::FakeParticleLibrary;

// The tests below count in this step: a delay of 0.05 s takes three of them, 0.051 s, and a period
// of 4 s takes 236.
constexpr float kDt = 0.017f;

// Most of these tests advance an object by hand over a fake kit, whose emitters stand in the order
// they were made and can still be read after deletion.
class ParticlesObjectTest : public MapObjectLevel {
protected:
    // The last argument, false, keeps the object off the screen, as for one that belongs to an
    // owner. Neither the level's steps nor its drawing reach it, so a test must call Update and
    // DrawParticles itself.
    static HandleOf<Game::ParticlesObject> Attached(Game::GameObjectEditor* descriptor = nullptr)
    {
        return HandleOf<Game::ParticlesObject>(
            Game::NewParticlesObject(String("data\\particles\\sparks.pyro"), descriptor, false));
    }
    static void Run(Game::ParticlesObject& object, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            object.Update(kDt);
        }
    }
    static bool OnScreen(const Handle& effect)
    {
        // Needs a game screen to be current, as the result is used without a check. IndexOf gives
        // a negative number for an object that has left.
        const Game::GameScreen& screen = *Game::ObjectAs<Game::GameScreen>(gGame->currentScreen);
        return screen.objects.IndexOf(effect) >= 0;
    }
};

TEST_F(ParticlesObjectTest, StopAndStartInOneFrameLeaveTwoRunsOnlyTheNewestEmitting)
{
    // Declared before the particle object, so it is destroyed after it and the kit outlives the
    // runs made from it.
    FakeParticleLibrary fake;
    auto& kit = fake.kit;
    HandleOf<Game::ParticlesObject> sparks = Attached();
    sparks->Start(0.0f);
    sparks->Start(0.5f);
    EXPECT_EQ(sparks->items.Count(), 1);
    EXPECT_EQ(sparks->startDelay, 0.0f) << "a second Start changes nothing";
    Run(*sparks, 3);
    // No update comes between Stop and Start, so the first run still has live particles when the
    // second is appended. The old one must fade out beside the new one instead of being reused or
    // cut off.
    sparks->Stop();
    sparks->Start(0.0f);
    Run(*sparks, 2);
    ASSERT_EQ(sparks->items.Count(), 2);
    ASSERT_EQ(kit.emitters.size(), 2u);
    EXPECT_FALSE(kit.emitters[0]->lastEmitting);
    EXPECT_TRUE(kit.emitters[1]->lastEmitting);

    // The old run goes once empty; the newest of a playing object never.
    kit.emitters[0]->live = 0;
    kit.emitters[1]->live = 0;
    Run(*sparks, 1);
    ASSERT_EQ(sparks->items.Count(), 1);
    EXPECT_TRUE(kit.emitters[0]->deleted);
    Run(*sparks, 100);
    EXPECT_EQ(sparks->items.Count(), 1) << "a played-out one-shot keeps its run";

    // After Stop the newest run loses its protection, and as it has no live particles the next
    // update removes it.
    sparks->Stop();
    Run(*sparks, 1);
    EXPECT_EQ(sparks->items.Count(), 0);
    EXPECT_FALSE(sparks->playing);
}

TEST_F(ParticlesObjectTest, ADelayFreezesTheRunsAndTheAnchorPlacesThem)
{
    FakeParticleLibrary fake;
    Game::GameObjectEditor offset;
    offset.X = 7;
    offset.Y = -3;
    HandleOf<Game::ParticlesObject> dust = Attached(&offset);
    dust->anchor = {100.0f, 50.0f};
    // Three steps make 0.051 s and use up the delay, but the update that does so neither moves nor
    // emits. The run's time starts with the fourth and is exactly one step, so the 0.001 s left
    // over is not carried on.
    dust->Start(0.05f);
    Run(*dust, 3);
    EXPECT_EQ(dust->items.At(0).time, 0.0f);
    EXPECT_EQ(fake.kit.emitters[0]->emits, 0);
    EXPECT_EQ(dust->x, 0.0f) << "nothing moves before the delay ran out";
    Run(*dust, 1);
    EXPECT_EQ(dust->items.At(0).time, kDt);
    // The run's point is the anchor plus the descriptor's offset: 100 + 7 = 107 and 50 - 3 = 47.
    // The object's own corner lies 10 left of and 10 above that point, at (97, 37).
    EXPECT_EQ(dust->x, 97.0f);
    EXPECT_EQ(dust->y, 37.0f);
    EXPECT_EQ(dust->items.At(0).x, 107.0f);
    EXPECT_EQ(dust->items.At(0).effect.Get()->y, 47.0f);
}

TEST_F(ParticlesObjectTest, ARefreshTimeTakesFourDrawsAndRestartsEveryPeriod)
{
    FakeParticleLibrary fake;
    auto* kind =
        Game::EditParticlesObjectEditor::GetOrCreate(String("Objects\\Particles\\Edit\\x"));
    // A bare name; the object builds the full path from it, with folder and extension, as checked
    // below.
    kind->ImagePath = String("sparks");
    Game::GameObjectEditor placed;
    placed.RefreshTime = 4.0f;
    placed.DeltaRefreshTime = 0.0f;

    uint32_t& state = ObjectTable::Instance->randomState;
    const uint32_t before = state;
    HandleOf<Game::EditParticlesObject> placedEffect(Game::NewEditParticlesObject(kind, &placed));
    const uint32_t after = state;
    // Rewinding and stepping four times must end in the state the constructor left. The draws are
    // taken even with a delta of 0, so the delta does not shift the random values that come after.
    state = before;
    for (int i = 0; i < 4; ++i) {
        Random::Step();
    }
    EXPECT_EQ(after, state);
    EXPECT_EQ(placedEffect->refreshTimer, 0.0f) << "no spread without a delta";
    EXPECT_EQ(placedEffect->typeDescriptor, kind);
    EXPECT_EQ(placedEffect->instanceDescriptor, &placed);
    EXPECT_EQ(placedEffect->path, String("Data\\particles\\sparks.pyro"));

    // Starts are the effect instances the kit makes.
    std::vector<int> starts;
    // 600 steps are 10.2 s, enough for two periods but short of a third, which would end at step
    // 708. A growing emitter list shows a start, because each run makes a new effect instance.
    for (int frame = 1; frame <= 600; ++frame) {
        const size_t made = fake.kit.emitters.size();
        placedEffect->Update(kDt);
        if (fake.kit.emitters.size() > made) {
            starts.push_back(frame);
        }
    }
    // 236 steps of 0.017 s are the first to reach 4 s.
    EXPECT_EQ(starts, (std::vector<int>{236, 472}));
}

TEST_F(ParticlesObjectTest, ATransformedDrawMirrorsTurnsAndScalesAboutTheRunsPoint)
{
    FakeParticleLibrary fake;
    Game::GameObjectEditor look;
    look.Flip = true;
    look.Rotation = std::numbers::pi_v<float> / 2.0f;
    look.Size = 2.0f;
    look.X = 10;
    HandleOf<Game::ParticlesObject> sparks = Attached(&look);
    sparks->anchor = {100.0f, 50.0f};
    sparks->Start(0.0f);
    Run(*sparks, 1);
    sparks->DrawParticles(gRenderer);

    const auto& m = fake.kit.emitters[0]->transform;
    const auto apply = [&m](float px, float py) {
        // The matrix is read as three rows of four, with the shift in the last column. The points
        // lie at z = 0, so m[2] and m[6] play no part.
        return FloatPoint{m[0] * px + m[1] * py + m[3], m[4] * px + m[5] * py + m[7]};
    };
    // Mirrored first, (1, 0) goes to (-1, 0), turned a quarter to (0, -1),
    // then doubled; the run's point stays.
    const FloatPoint pivot = apply(110.0f, 50.0f);
    const FloatPoint right = apply(111.0f, 50.0f);
    EXPECT_NEAR(pivot.x, 110.0f, 1e-3f);
    EXPECT_NEAR(pivot.y, 50.0f, 1e-3f);
    EXPECT_NEAR(right.x, 110.0f, 1e-3f);
    EXPECT_NEAR(right.y, 48.0f, 1e-3f);
    EXPECT_TRUE(sparks->items.At(0).effect.Get()->transformSet);

    // Size 0 with no flip or turn: the identity, scaled by nothing.
    look.Flip = false;
    look.Rotation = 0.0f;
    look.Size = 0.0f;
    HandleOf<Game::ParticlesObject> plain = Attached(&look);
    plain->Start(0.0f);
    Run(*plain, 1);
    plain->DrawParticles(gRenderer);
    // Index 1, as this is the second effect made from the same fake. A size of 0 must not shrink
    // the particles to nothing, so the matrix stays the identity and the run is still rendered.
    EXPECT_EQ(fake.kit.emitters[1]->transform,
              (std::array<float, 12>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(fake.kit.emitters[1]->renders, 1);
}

TEST_F(ParticlesObjectTest, TheDescriptorsAlphaScalesTheRenderersAlpha)
{
    struct Case {
        float alpha;
        uint8_t rendererAlpha;
        int expected;
    };
    // The products are cut, not rounded: 0.5 of 255 is 127.5 and gives 127. With the renderer at
    // 128 the result is 63, not 64, which fits 0.5 becoming the byte 127 first and 127 x 128 / 255
    // = 63.7 being cut again.
    for (const Case c :
         {Case{0.5f, 255, 127}, Case{0.5f, 128, 63}, Case{1.0f, 200, 200}, Case{0.0f, 255, 0}}) {
        // A new fake for each case, so that emitters[0] is the one made in this round.
        FakeParticleLibrary fake;
        Game::GameObjectEditor look;
        look.Alpha = c.alpha;
        HandleOf<Game::ParticlesObject> sparks = Attached(&look);
        sparks->Start(0.0f);
        Run(*sparks, 1);
        // The renderer is shared with the other tests, so its tint is put back after the draw.
        const Color saved = gRenderer->tint;
        gRenderer->tint = Color{255, 128, 0, c.rendererAlpha};
        sparks->DrawParticles(gRenderer);
        EXPECT_EQ(gRenderer->tint.a, c.rendererAlpha) << "restored";
        gRenderer->tint = saved;
        const auto& colour = fake.kit.emitters[0]->colour;
        EXPECT_EQ(std::lround(colour[3] * 255.0f), c.expected) << c.alpha;
        // Green passes through as it was; the alpha is not multiplied into the colour.
        EXPECT_FLOAT_EQ(colour[1], 128.0f / 255.0f);
    }
}

TEST_F(ParticlesObjectTest, NothingIsRenderedWithoutLiveParticles)
{
    FakeParticleLibrary fake;
    HandleOf<Game::ParticlesObject> sparks = Attached();
    sparks->Start(0.0f);
    Run(*sparks, 1);
    // Emptied after the update, so the run is still in the list and the draw itself has to skip
    // it.
    fake.kit.emitters[0]->live = 0;
    sparks->DrawParticles(gRenderer);
    sparks->Draw(gRenderer);
    EXPECT_EQ(fake.kit.emitters[0]->renders, 0);
    // With live particles again, the two calls can be told apart: Draw still renders nothing for
    // an attached object, while DrawParticles does.
    fake.kit.emitters[0]->live = 3;
    sparks->Draw(gRenderer);
    EXPECT_EQ(fake.kit.emitters[0]->renders, 0) << "an attached object is drawn by its owner";
    sparks->DrawParticles(gRenderer);
    EXPECT_EQ(fake.kit.emitters[0]->renders, 1);
}

TEST_F(ParticlesObjectTest, ASlowEffectStaysUntilStoppedAndPlayedOut)
{
    // Ten sparks a second: the first frames have none alive yet.
    const HandleOf<Game::ParticlesObject> sparks(Game::NewParticlesObject(
        String("data\\particles\\bonus_work_buildings.pyro"), nullptr, true));
    // Made with true, this object is on the screen, so the level's steps update it, and the real
    // library plays the effect.
    sparks->Start(0.0f);
    // Three steps are 0.051 s, while at ten sparks a second the first is due after about 0.1 s. An
    // empty run of a playing object must therefore not count as finished.
    Step(3);
    EXPECT_TRUE(sparks->playing);
    EXPECT_TRUE(OnScreen(sparks)) << "not yet emitting is not done";
    Step(60);
    EXPECT_TRUE(OnScreen(sparks));
    sparks->Stop();
    Step(5);
    EXPECT_TRUE(OnScreen(sparks)) << "the live sparks play out";
    // Another 2.55 s lets the remaining sparks die; the object then takes itself off the screen.
    Step(150);
    EXPECT_FALSE(OnScreen(sparks));
}

} // namespace
} // namespace mapobjecttest
