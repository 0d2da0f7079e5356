// The water's still scenery: the canopy's shadow layers loaded up to the
// first missing picture, geysers and the shadows they lay on the screen, and
// the wreck of bobbing debris around its hull.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/BrokenBoat.h"
#include "environment/Geyser.h"
#include "environment/LeafShadow.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "objects/AnimationObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kSceneryStep = 0.017f;

Game::ObjectEditor* SceneryKind(const char* name)
{
    return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
}

class WaterSceneryTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevel(1, "");
        LoadLevel(1);
    }
};

// The folder's pictures are found by number from 0; the first gap ends the
// list, so 3 is never reached. The closing backslash is optional.
TEST_F(WaterSceneryTest, LeafShadowsLoadPicturesUpToTheFirstGap)
{
    const EngineRef<SpriteAnimation> sprite =
        Resources::GetSpriteAnimation(String("data\\images\\objects\\boat_wave"));
    ASSERT_TRUE(sprite);
    for (const char* name : {"0", "1", "3"}) {
        Resources::AddSpriteAnimation(String("data\\images\\canopy\\") + String(name), sprite);
    }
    for (const char* folder : {"data\\images\\canopy", "data\\images\\canopy\\"}) {
        HandleOf<Game::LeafShadow> shadow = New<Game::LeafShadow>(String(folder));
        EXPECT_EQ(shadow->images.Count(), 2) << folder;
        EXPECT_EQ(shadow->offsets.Count(), 2);
        EXPECT_EQ(shadow->layer, -2);
    }
    HandleOf<Game::LeafShadow> none = New<Game::LeafShadow>(String("data\\images\\nowhere"));
    EXPECT_EQ(none->images.Count(), 0);
    none->Update(kSceneryStep);
    none->Draw(nullptr);
}

TEST_F(WaterSceneryTest, LeafShadowsSwayBetweenAQuarterAndAHalfPerSecond)
{
    HandleOf<Game::LeafShadow> shadow = New<Game::LeafShadow>(String("data\\images\\leaf_shadows"));
    EXPECT_EQ(shadow->images.Count(), 3) << "the demo's three layers";
    for (int i = 0; i < 100; ++i) {
        const float before = shadow->swayTime;
        shadow->Update(kSceneryStep);
        const float rate = (shadow->swayTime - before) / kSceneryStep;
        ASSERT_GE(rate, 0.2499f);
        ASSERT_LE(rate, 0.5001f);
        Step();
    }
}

// 20 to 22 reuse the shadows of 0 to 2 with pictures of their own; the
// shadow is an object of the screen under the geyser and follows its
// placement.
TEST_F(WaterSceneryTest, GeysersTwentyToTwentyTwoReuseTheFirstThreeShadows)
{
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Obejcts\\Geyser_" + std::to_string(20 + k);
        SCOPED_TRACE(name);
        Game::GameObjectEditor placement;
        placement.X = 400;
        placement.Y = 300;
        const Handle made = Level().CreateObject(SceneryKind(name.c_str()), &placement);
        auto* geyser = Game::ObjectAs<Game::Geyser>(made);
        ASSERT_NE(geyser, nullptr);
        ASSERT_TRUE(geyser->shadow);
        const String own = String("data\\images\\geyser\\geyser_") + String::FromInt(20 + k);
        const String shared = String("data\\images\\geyser\\geyser_shadow_") + String::FromInt(k);
        EXPECT_EQ(geyser->animation->sprite, Resources::GetSpriteAnimation(own));
        EXPECT_EQ(geyser->shadow->animation->sprite, Resources::GetSpriteAnimation(shared));
        EXPECT_EQ(geyser->shadow->layer, -2);
        EXPECT_FALSE(geyser->shadow->acceptsTouch);
        bool onScreen = false;
        for (const Game::AnimationObject* object : ObjectsOf<Game::AnimationObject>()) {
            onScreen = onScreen || object == geyser->shadow.Get();
        }
        EXPECT_TRUE(onScreen) << "joins the screen as the geyser is made";

        placement.X = 500;
        geyser->UpdateBounds();
        EXPECT_EQ(geyser->shadowPlacement.X, 500);
        EXPECT_EQ(geyser->shadow->x, 500.0f + geyser->shadow->animation->sprite->bounds.x);
    }
}

TEST_F(WaterSceneryTest, AGeyserOfAnUnlistedVariantIsNotMade)
{
    Game::ObjectEditor* kind = SceneryKind("Obejcts\\Geyser_0");
    ASSERT_NE(kind, nullptr);
    Game::GameObjectEditor placement;
    EXPECT_FALSE(Level().CreateObject(kind, &placement).IsNull());
    const int32_t variant = kind->Variant;
    for (const int32_t unlisted : {17, 18, 19, 36, -1}) {
        kind->Variant = unlisted;
        EXPECT_TRUE(Level().CreateObject(kind, &placement).IsNull()) << unlisted;
    }
    kind->Variant = variant;
    EXPECT_NE(Log().find("Game::Geyser of variant 17"), std::string::npos);
}

// The rectangle is the hull's; the pieces bob by 1.5 points 60 degrees apart,
// the hull by a quarter point.
TEST_F(WaterSceneryTest, TheWreckFollowsItsHullAndBobs)
{
    Game::GameObjectEditor placement;
    placement.X = 200;
    placement.Y = 150;
    const Handle made = Level().CreateObject(SceneryKind("Objects\\BoatBroken"), &placement);
    auto* wreck = Game::ObjectAs<Game::BrokenBoat>(made);
    ASSERT_NE(wreck, nullptr);
    ASSERT_EQ(wreck->debris.Count(), 4);
    const FloatRect hull = wreck->boat->sprite->bounds;
    EXPECT_EQ(wreck->x, 200.0f + hull.x);
    EXPECT_EQ(wreck->y, 150.0f + hull.y);
    EXPECT_EQ(wreck->w, hull.width);
    EXPECT_EQ(wreck->h, hull.height);
    wreck->Update(kSceneryStep);
    wreck->Update(kSceneryStep);
    EXPECT_FLOAT_EQ(wreck->bobTime, 2.0f * kSceneryStep);
}

} // namespace
