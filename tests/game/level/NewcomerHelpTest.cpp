// What newcomers got stuck on: the tips of levels 7, 41 and 42 point at the
// object they tell of, and level 41's waits for the ruins the player meets
// across the river.
#include "../support/LevelFixture.h"

#include "buildings/BuildPlace.h"
#include "buildings/Ruins.h"
#include "gamedata/Player.h"
#include "hud/TutorialManager.h"
#include "hud/TutorialZone.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Wrapper.h"
#include "npcs/QuestFlowers.h"
#include "npcs/TreasureChest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Loads a level with its tutorial on and checks the tips through the live objects. LoadWithTips
// sets up the player, loads the level and hands back its tutorial manager; HeadText then reads
// which tip is first in the queue, and TargetOfZone asks a tutorial zone for the object it finds.
// The first test runs all three on each level in its table, while the second lets time pass and
// checks that the queue has not moved on.
class NewcomerHelpTest : public leveltest::LevelFixture {
protected:
    Game::TutorialManager& LoadWithTips(int32_t number)
    {
        // The player, its mode and the tutorial switch are set before LoadLevel, so they are
        // already in place while the level loads.
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->SelectedMode = Game::Player::Normal;
        gGame->currentPlayer = player;
        playTutorial = true;
        LoadLevel(number);
        Step(3);
        return *Game::ObjectAs<Game::TutorialManager>(Level().tutorial);
    }
    // The first zone with this id decides; null comes back when no zone has it, so callers check
    // before dereferencing.
    static const Game::GameObject* TargetOfZone(int32_t number)
    {
        for (const Game::TutorialZone* zone : ObjectsOf<Game::TutorialZone>()) {
            if (zone->zoneId == number) {
                return Game::ObjectOf(zone->FindTarget());
            }
        }
        return nullptr;
    }
    static std::string HeadText(const Game::TutorialManager& tips)
    {
        // Entry 0 is read without checking the count, so the queue must hold a tip.
        const auto* tip = Game::ObjectAs<Game::Metadata::TutorialTip>(tips.queue.At(0));
        return tip->record->Text.Chars();
    }
};

TEST_F(NewcomerHelpTest, EachTipsZoneFindsWhatItTellsOf)
{
    struct Case {
        int32_t level;
        const char* tip;
        std::function<bool(const Game::GameObject&)> intended;
    };
    const Case cases[] = {
        {7, "tutorial_07_flowers",
         [](const Game::GameObject& o) { return Game::IsQuestFlowers(Handle(o.ownIndex)); }},
        {41, "tutorial_41_ruins",
         [](const Game::GameObject& o) {
             // A build place counts only while something occupies it; an empty one fails the
             // check.
             const auto* place = dynamic_cast<const Game::BuildPlace*>(&o);
             return dynamic_cast<const Game::Ruins*>(&o) != nullptr ||
                    (place != nullptr && !place->empty);
         }},
        {42, "tutorial_42_chest",
         [](const Game::GameObject& o) {
             return dynamic_cast<const Game::TreasureChest*>(&o) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        Game::TutorialManager& tips = LoadWithTips(c.level);
        ASSERT_GT(tips.queue.Count(), 0) << "level " << c.level;
        EXPECT_EQ(HeadText(tips), c.tip);
        const Game::GameObject* target = TargetOfZone(1);
        // ASSERT rather than EXPECT, as the next line dereferences the target.
        ASSERT_NE(target, nullptr) << "level " << c.level;
        EXPECT_TRUE(c.intended(*target)) << "level " << c.level;
    }
}

// The ruins lie across the river: their tip, and the pickaxe's after it,
// which holds every other click, wait until the bridge lets the settlers
// reach them.
TEST_F(NewcomerHelpTest, LevelFortyOnesRuinsTipWaitsForTheBridge)
{
    Game::TutorialManager& tips = LoadWithTips(41);
    Step(5 * kStepsPerSecond);
    EXPECT_FALSE(tips.IsActive());
    EXPECT_EQ(HeadText(tips), "tutorial_41_ruins");
    // Stops the test here unless entry 1 exists to be read below.
    ASSERT_EQ(tips.queue.Count(), 2);
    const auto* demolition = Game::ObjectAs<Game::Metadata::TutorialTip>(tips.queue.At(1));
    EXPECT_EQ(demolition->record->Type, MetadataNative::TutorialTipType::Demolition);
}

} // namespace
