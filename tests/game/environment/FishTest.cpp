// Fish: the manager that the first spawn zone makes, the checks against the
// level's settings, a jump in a zone with its one splash, and no fish (nor a
// zone draw) on a level without zones.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/Fish.h"
#include "environment/FishManager.h"
#include "environment/FishSpawnZone.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"
#include "framework/render/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

constexpr float kFishStep = 0.017f;
constexpr const char* kFishZoneKind = "Objects\\Decorations\\fishSpawnZone";

uint32_t& FishRandom()
{
    return ObjectTable::Instance->randomState;
}

class FishTest : public leveltest::LevelFixture {
protected:
    // Level 1 with the fish settings and that many zones placed at (300, 200).
    void Load(int zones, const char* time, const char* chance)
    {
        WriteLevel(1, "");
        WriteLevelMetadata(
            1, std::string(R"(<field name="FishSettings"><simplefield name="Time" value=")") +
                   time + R"("/><simplefield name="Chance" value=")" + chance + R"("/></field>)");
        LoadLevel(1);
        auto* kind =
            dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(kFishZoneKind)));
        ASSERT_NE(kind, nullptr);
        for (int i = 0; i < zones; ++i) {
            Game::GameObjectEditor& placement = placements.emplace_back();
            placement.X = 300;
            placement.Y = 200;
            Game::GameScreen::Add(Handle(Level().ownIndex), Level().CreateObject(kind, &placement));
        }
    }
    std::deque<Game::GameObjectEditor> placements;
    static size_t FishCount() { return ObjectsOf<Game::Fish>().size(); }
};

TEST_F(FishTest, TheFirstZoneMakesTheManagerAndEveryZoneJoinsIt)
{
    Load(2, "1", "100");
    ASSERT_EQ(ObjectsOf<Game::FishManager>().size(), 1u);
    auto* manager = Game::ObjectAs<Game::FishManager>(Level().fishManager);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->zones.Count(), 2);
    const Game::FishSpawnZone& first = *ObjectsOf<Game::FishSpawnZone>().at(0);
    EXPECT_EQ(first.x, 300.0f) << "the touch rectangle from the placement";
    EXPECT_GT(first.w, 0.0f);

    for (int i = 0; i < 2; ++i) {
        const Handle zone = manager->zones.At(0);
        Game::GameScreen::Remove(Handle(Level().ownIndex), zone);
    }
    EXPECT_EQ(manager->zones.Count(), 0);
    manager->Update(kFishStep);
    EXPECT_EQ(FishCount(), 0u) << "without zones no fish";
}

// A fish jumps on the first update, at a point of the zone; it splashes once,
// as its frame goes from 1 to 2, and leaves the level after its jump.
TEST_F(FishTest, AFishJumpsAtTheFirstCheckSplashesOnceAndLeaves)
{
    Load(1, "100", "100");
    Step();
    ASSERT_EQ(FishCount(), 1u) << "the first update checks";
    const Game::Fish& fish = *ObjectsOf<Game::Fish>().at(0);
    const Game::FishSpawnZone& zone = *ObjectsOf<Game::FishSpawnZone>().at(0);
    EXPECT_GE(fish.x, zone.x);
    EXPECT_LE(fish.x, zone.x + zone.w);
    EXPECT_GE(fish.y, zone.y);
    EXPECT_LE(fish.y, zone.y + zone.h);
    EXPECT_EQ(fish.w, 0.0f);
    EXPECT_GE(fish.animation->frameTime, 0.075f);
    EXPECT_LE(fish.animation->frameTime, 0.1f);
    EXPECT_EQ(Played("fish_angled"), 0);
    while (FishCount() == 1 && fish.animation && fish.animation->frame < 2) {
        Step();
    }
    EXPECT_EQ(Played("fish_angled"), 1) << "on frame 1 -> 2";
    EXPECT_TRUE(StepUntil(60, [] { return FishCount() == 0; }));
    EXPECT_EQ(Played("fish_angled"), 1) << "once per fish";
}

TEST_F(FishTest, TimeOrChanceZeroBringsNoFish)
{
    for (const auto& [time, chance] : {std::pair{"0", "100"}, std::pair{"1", "0"}}) {
        Load(1, time, chance);
        Step(70);
        EXPECT_EQ(FishCount(), 0u) << time << " " << chance;
    }
}

// A manager with no zone draws the chance and the kind, skips the zone draw
// and makes no fish.
TEST_F(FishTest, WithoutAZoneTheKindIsDrawnButNoZone)
{
    Load(0, "1", "100");
    EXPECT_TRUE(Level().fishManager.IsNull()) << "a level without zones has no manager";
    HandleOf<Game::FishManager> manager = New<Game::FishManager>();
    const uint32_t before = FishRandom();
    manager->Update(kFishStep);
    const uint32_t after = FishRandom();
    FishRandom() = before;
    Random::Int(0, 100);
    Random::Int(0, 1);
    EXPECT_EQ(after, FishRandom());
    EXPECT_EQ(FishCount(), 0u);
}

} // namespace
