// Wisps round a totem's shape: the group's fade, each wisp's three draws of
// the shared generator, the orbit with its truncations, the hiding on the
// far half only where the shape's mask answers 1, and the tail's alpha.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "environment/Wisp.h"
#include "environment/Wisps.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "framework/render/FloatToInt.h"
#include "framework/render/Image.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Game::Wisp;
using Game::Wisps;

class WispsTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
    }
    // A wisp at a known phase round the hot spot (32, 100), without a shape.
    static void Place(Wisp& wisp, float phase)
    {
        wisp.orbitPhase = phase;
        wisp.hotX = 32.0f;
        wisp.hotY = 100.0f;
        wisp.ownerX = wisp.ownerY = 0.0f;
        wisp.firstPoint = wisp.secondPoint = 0;
        wisp.shapeImage.Release();
    }
    static Wisp& FirstOf(Wisps& group) { return *Game::ObjectAs<Wisp>(group.wisps.At(0)); }
};

// Each wisp draws its phase, its speed and one raw step that turns it the
// other way when (s ^ s >> 15) mod 11 is above 5; the group starts off.
TEST_F(WispsTest, EachWispTakesThreeDrawsAndTheGroupStartsHidden)
{
    ObjectTable::Instance->randomState = 99;
    HandleOf<Wisps> group = New<Wisps>();
    ObjectTable::Instance->randomState = 99;
    ASSERT_EQ(group->wisps.Count(), Wisps::kWispCount);
    int turned = 0;
    for (const Handle& handle : group->wisps) {
        const Wisp& wisp = *Game::ObjectAs<Wisp>(handle);
        const float phase = Random::Float(0.0f, 1000.0f) + 1000.0f;
        const float speed = Random::Float(1.5f, 2.5f);
        const uint32_t s = Random::Step();
        const bool turns = (s ^ (s >> 15)) % 11 > 5;
        turned += turns ? 1 : 0;
        EXPECT_EQ(wisp.orbitPhase, phase);
        EXPECT_EQ(wisp.orbitSpeed, turns ? -speed : speed);
        EXPECT_EQ(wisp.layer, 35);
        EXPECT_EQ(wisp.visibility, 0.0f);
    }
    EXPECT_EQ(group->typeDescriptor, &group->ownDescriptor);
    EXPECT_EQ(group->w, 100.0f);
    EXPECT_FALSE(group->active);
    EXPECT_EQ(group->fade, 0.0f);
    Level().AddObject(group);
    Step(kStepsPerSecond);
    EXPECT_EQ(group->fade, 0.0f) << "nothing until switched on";
    group->active = true;
    Step(kStepsPerSecond);
    EXPECT_NEAR(group->fade, 59 * 0.017f / 3.0f, 1e-4f) << "three seconds to appear";
    EXPECT_EQ(FirstOf(*group).ownerFade, group->fade);
    group->active = false;
    Step(kStepsPerSecond / 2);
    EXPECT_EQ(group->fade, 0.0f) << "one second to vanish";
    Level().RemoveObject(group);
}

// A placed group takes its kind's descriptor and its placement's point and
// is never switched on.
TEST_F(WispsTest, APlacedGroupStaysDark)
{
    Game::ObjectEditor* kind = dynamic_cast<Game::ObjectEditor*>(
        Game::gEditorsManager->Find(String("Objects\\Particles\\Decoration\\Wisps")));
    ASSERT_NE(kind, nullptr);
    Game::GameObjectEditor placement;
    placement.X = 300;
    placement.Y = 250;
    HandleOf<Wisps> group(Level().CreateObject(kind, &placement));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->typeDescriptor, kind);
    EXPECT_EQ(group->x, 300.0f);
    EXPECT_EQ(group->y, 250.0f);
    Level().AddObject(group);
    Step(5 * kStepsPerSecond);
    EXPECT_EQ(group->fade, 0.0f);
    Level().RemoveObject(group);
}

// The orbit: the ellipse narrows from 30 to 10 across the cycle, the climb
// and the drift are truncated toward zero, the owner's point is added last.
TEST_F(WispsTest, TheOrbitTruncatesItsClimbAndDrift)
{
    HandleOf<Wisps> group = New<Wisps>();
    Wisp& wisp = FirstOf(*group);
    struct Case {
        float phase;
        int32_t first;
        int32_t second;
        float drift;
        float climb;
    };
    // Phase 1010: g = 0.5, radius 20, climb trunc(30 - 40) = -10.
    // Phase 1003: g = 0.15, radius 27, climb trunc(18) = 18.
    const Case cases[] = {
        {1010.0f, 7, 0, 3.0f, -10.0f},
        {1010.0f, -7, 0, -3.0f, -10.0f},
        {1010.0f, 0, 0, 0.0f, -10.0f},
        {1003.0f, 20, 4, 6.0f, 18.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Place(wisp, c.phase);
        wisp.firstPoint = c.first;
        wisp.secondPoint = c.second;
        wisp.ownerX = 400.0f;
        wisp.ownerY = 300.0f;
        const float g = std::fmod(c.phase, 20.0f) / 20.0f;
        const float radius = 30.0f - 20.0f * g;
        const Wisp::OrbitPoint point = wisp.OrbitAt(0.0f);
        EXPECT_NEAR(point.at.x, std::sin(c.phase) * radius + 32.0f + c.drift + 400.0f, 1e-3f);
        EXPECT_NEAR(point.at.y, c.climb + 100.0f - std::cos(c.phase) * radius * 0.5f + 300.0f,
                    1e-3f);
        EXPECT_TRUE(point.inFront);
    }
}

// Only the far half hides, and only where the shape's mask is set: the
// totem's pole hides a wisp behind it, not one in front of it, nor one
// beside the pole, nor one behind the same pole once its mask is gone.
TEST_F(WispsTest, OnlyTheMaskHidesAndOnlyOnTheFarHalf)
{
    HandleOf<Wisps> group = New<Wisps>();
    Wisp& wisp = FirstOf(*group);
    const float behind = 160.0f * 2.0f * 3.14159265f; // cos 1: the far half
    const float before = behind + 3.14159265f;        // cos -1: the near half
    HandleOf<Game::Animation> pole =
        Game::NewAnimation("data\\images\\objects\\totems\\water_totem");
    ASSERT_EQ(pole->sprite->HitTest(0, {32.0f, 96.0f}), 1);
    struct Case {
        const char* what;
        float phase;
        float hotX;
        bool mask;
        bool inFront;
    };
    const Case cases[] = {
        {"behind the pole", behind, 32.0f, true, false},
        {"before the pole", before, 32.0f, true, true},
        {"behind, beside the pole", behind, 4.0f, true, true},
        {"behind a maskless pole", behind, 32.0f, false, true},
    };
    const EngineRef<Image> image = pole->sprite->GetImage(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(wisp, c.phase);
        wisp.hotX = c.hotX;
        wisp.shapeImage = pole;
        std::unique_ptr<uint8_t[]> kept;
        if (!c.mask) {
            kept = std::move(image->mask);
        }
        EXPECT_EQ(wisp.OrbitAt(0.0f).inFront, c.inFront);
        if (kept) {
            image->mask = std::move(kept);
        }
    }
    Place(wisp, behind);
    wisp.shapeImage = pole;
    wisp.orbitSpeed = 0.0f;
    wisp.visibility = 1.0f;
    wisp.Update(0.05f);
    EXPECT_FALSE(wisp.inFront);
    EXPECT_FLOAT_EQ(wisp.visibility, 0.5f) << "ten per second out of sight";
}

// The tail's alpha falls by the square root of the dot's age: the head's dot
// is a fifth of the head, the oldest is gone; the head fades in over the
// first phase unit of a cycle and out over the last.
TEST_F(WispsTest, TheTailFadesByTheSquareRootAndTheCycleEasesInAndOut)
{
    EXPECT_EQ(Wisp::TailAlpha(0, 1.0f, 1.0f), TruncateToInt(std::sqrt(0.9f) * 0.2f * 255.0f));
    EXPECT_EQ(Wisp::TailAlpha(-5, 1.0f, 1.0f), TruncateToInt(std::sqrt(0.4f) * 0.2f * 255.0f));
    EXPECT_EQ(Wisp::TailAlpha(-8, 1.0f, 0.1f), 1) << "linear would give 0";
    EXPECT_EQ(Wisp::TailAlpha(-9, 1.0f, 1.0f), 0);

    HandleOf<Wisps> group = New<Wisps>();
    Wisp& wisp = FirstOf(*group);
    for (const auto& [phase, life] : {std::pair{1000.5f, 0.5f}, std::pair{1019.5f, 0.5f},
                                      std::pair{1010.0f, 1.0f}, std::pair{1000.0f, 0.0f}}) {
        wisp.orbitPhase = phase;
        EXPECT_NEAR(wisp.Life(), life, 1e-3f) << phase;
    }
}

// Drawing leaves the renderer in its default state; a wisp whose phase fell
// below 0 or whose group is dark returns before touching it.
TEST_F(WispsTest, DrawingRestoresTheDefaultStateAndDarkWispsDrawNothing)
{
    HandleOf<Wisps> group = New<Wisps>();
    Wisp& wisp = FirstOf(*group);
    Place(wisp, 1010.0f);
    wisp.visibility = 1.0f;
    wisp.ownerFade = 1.0f;
    gRenderer->SetBlendState(&BlendState::InverseAlpha);
    wisp.Draw(gRenderer);
    EXPECT_EQ(gRenderer->GetBlendState(), nullptr);
    EXPECT_EQ(gRenderer->Count(), 0) << "flushed";
    for (const auto& [phase, fade] : {std::pair{-0.5f, 1.0f}, std::pair{1010.0f, 0.0f}}) {
        wisp.orbitPhase = phase;
        wisp.ownerFade = fade;
        gRenderer->SetBlendState(&BlendState::InverseAlpha);
        wisp.Draw(gRenderer);
        EXPECT_EQ(gRenderer->GetBlendState(), &BlendState::InverseAlpha) << phase;
        gRenderer->SetBlendState(nullptr);
    }
}

} // namespace
