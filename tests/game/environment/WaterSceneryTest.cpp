// The water's still scenery: the canopy's shadow layers loaded up to the
// first missing picture, swaying and breathing as drawn, geysers and the
// shadows they lay on the screen, and the wreck of bobbing debris around its
// hull, drawn in its order.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/BrokenBoat.h"
#include "environment/Geyser.h"
#include "environment/LeafShadow.h"
#include "framework/core/New.h"
#include "framework/main/VideoMode.h"
#include "framework/media/Resources.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/AnimationObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr float kSceneryStep = 0.017f;
constexpr Color kPaper{255, 255, 255, 255};

// Where each picture of the wreck has ink: moved onto the placement, all five
// cover it, and the one drawn last shows there.
struct WreckPicture {
    const char* name;
    int inkX;
    int inkY;
};
constexpr WreckPicture kWreckPictures[] = {
    {"boat", 60, 36},     {"stuff_0", 15, 40},  {"stuff_1", 20, 22},
    {"stuff_2", 112, 50}, {"stuff_3", 111, 20},
};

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

    // A wreck made by the level's factory at (x, y), held by the test alone.
    HandleOf<Game::BrokenBoat> MakeWreck(int32_t x, int32_t y)
    {
        wreckPlacement.X = x;
        wreckPlacement.Y = y;
        return HandleOf<Game::BrokenBoat>(
            Level().CreateObject(SceneryKind("Objects\\BoatBroken"), &wreckPlacement));
    }

    // The wreck's pictures in a folder of their own, each moved by its ink
    // point, so that the demo's description stays as it is; the wreck takes
    // them over.
    void StackWreckPictures(Game::BrokenBoat& wreck)
    {
        const fs::path built = fs::path(KELVORS_GAME_DIR) / "data/images/levels/level_-3";
        std::string xml = "<animations>";
        for (int i = 0; i < 5; ++i) {
            const std::string image = "level_-3_0" + std::to_string(i) + ".png";
            std::ifstream picture(built / image, std::ios::binary);
            WriteWork("data/images/wreck_stack/" + image,
                      std::string(std::istreambuf_iterator<char>(picture), {}));
            const WreckPicture& at = kWreckPictures[i];
            xml += std::string("<animation name=\"") + at.name + "\"><frame><sprite image=\"" +
                   std::to_string(i) + "\" left=\"0\" top=\"0\" width=\"128\" height=\"64\" x=\"" +
                   std::to_string(-at.inkX) + "\" y=\"" + std::to_string(-at.inkY) +
                   "\"/></frame></animation>";
        }
        WriteWork("data/images/wreck_stack/level_-3.xml", xml + "</animations>");
        LoadSpriteAnimationFile(String("data\\images\\wreck_stack\\level_-3.xml"));
        const auto stacked = [](const char* name) {
            return Resources::GetSpriteAnimation(String("data\\images\\wreck_stack\\") +
                                                 String(name));
        };
        wreck.boat->sprite = stacked("boat");
        for (int32_t i = 0; i < wreck.debris.Count(); ++i) {
            wreck.debris.At(i)->sprite = stacked(kWreckPictures[i + 1].name);
        }
    }

    Game::GameObjectEditor wreckPlacement;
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

// The demo's layers reach over the widest screen and down to its foot
// wherever the sway moves them.
TEST_F(WaterSceneryTest, TheDemoLeafShadowsCoverTheWidestScreen)
{
    HandleOf<Game::LeafShadow> shadow = New<Game::LeafShadow>(String("data\\images\\leaf_shadows"));
    ASSERT_EQ(shadow->images.Count(), 3);
    for (const HandleOf<Game::Animation>& picture : shadow->images) {
        EXPECT_GE(picture->GetWidth(), kWidestVirtualWidth + 2.0f * 9.0f);
        EXPECT_GE(picture->GetHeight(), kVirtualHeight + 2.0f * 4.5f);
    }
}

// At sway time t picture i lies at (-171 + 9 sin(i + t), 4.5 sin(t - i)) plus
// its base, in file order, all at the alpha byte trunc((1 - (sin t + 1) x
// 0.05) x 255): between 90 % and full strength.
TEST_F(WaterSceneryTest, LeafShadowsSwayByTheirIndexAndBreathe)
{
    HandleOf<Game::LeafShadow> shadow = New<Game::LeafShadow>(String("data\\images\\leaf_shadows"));
    ASSERT_EQ(shadow->images.Count(), 3);
    shadow->offsets.At(1) = {6.0f, 10.0f};
    const auto asItShouldBe = [&shadow](float t, uint8_t alpha) {
        return DrawnAlone(
            [&](Renderer* renderer) {
                for (int32_t i = 0; i < shadow->images.Count(); ++i) {
                    const float phase = static_cast<float>(i);
                    const FloatPoint base = shadow->offsets.At(i);
                    shadow->images.At(i)->Draw(renderer,
                                               {base.x - 171.0f + 9.0f * std::sin(phase + t),
                                                base.y + 4.5f * std::sin(t - phase)},
                                               Color{255, 255, 255, alpha});
                }
            },
            kPaper);
    };
    for (const float t : {0.0f, 1.5707964f, 2.5f, 4.712389f}) {
        SCOPED_TRACE(t);
        shadow->swayTime = t;
        const auto alpha =
            static_cast<uint8_t>(static_cast<int>((1.0f - (std::sin(t) + 1.0f) * 0.05f) * 255.0f));
        const platform::PixelImage drawn =
            DrawnAlone([&shadow](Renderer* renderer) { shadow->Draw(renderer); }, kPaper);
        EXPECT_EQ(leveltest::DifferentPixels(drawn, asItShouldBe(t, alpha), 2), 0);
    }
    EXPECT_GT(
        leveltest::DifferentPixels(asItShouldBe(1.5707964f, 229), asItShouldBe(1.5707964f, 255), 2),
        0)
        << "the breath shows";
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
    const HandleOf<Game::BrokenBoat> wreck = MakeWreck(200, 150);
    ASSERT_TRUE(wreck);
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

// Piece i bobs by 1.5 sin(i pi / 3 + 2 t), the hull by 0.25 sin(2 t + pi / 2),
// and the hull is drawn between the second and the third piece.
TEST_F(WaterSceneryTest, TheWreckDrawsTheHullBetweenItsPiecesAndBobsThemApart)
{
    const HandleOf<Game::BrokenBoat> wreck = MakeWreck(300, 200);
    ASSERT_TRUE(wreck);
    StackWreckPictures(*wreck);
    const FloatPoint at{300.0f, 200.0f};
    const auto inOrder = [&](float t, int hullAfter) {
        return DrawnAlone([&](Renderer* renderer) {
            for (int32_t i = 0; i < wreck->debris.Count(); ++i) {
                const float bob =
                    1.5f * std::sin(static_cast<float>(i) * Math::Pi / 3.0f + 2.0f * t);
                wreck->debris.At(i)->Draw(renderer, {at.x, at.y + bob}, Color::White);
                if (i == hullAfter) {
                    const float hullBob = 0.25f * std::sin(2.0f * t + Math::Pi / 2.0f);
                    wreck->boat->Draw(renderer, {at.x, at.y + hullBob}, Color::White);
                }
            }
        });
    };
    for (const float t : {0.0f, 0.4f, 1.3f}) {
        SCOPED_TRACE(t);
        wreck->bobTime = t;
        const platform::PixelImage drawn =
            DrawnAlone([wreck](Renderer* renderer) { wreck->Draw(renderer); });
        EXPECT_EQ(leveltest::DifferentPixels(drawn, inOrder(t, 1), 2), 0);
    }
    EXPECT_GT(leveltest::DifferentPixels(inOrder(0.0f, 1), inOrder(0.0f, 3), 2), 0)
        << "the stacked pictures tell the order";
}

} // namespace
