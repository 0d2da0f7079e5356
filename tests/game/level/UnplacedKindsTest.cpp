// The demo levels together against the object factory: every kind the
// factory can make is met in some level, but for the kinds listed here,
// whose level is still to come. A kind that lands shows up here until a level
// places it; a kind that a level takes leaves the list.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/ObjectFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The chapter map's decorations are placed by the map, not by a level.
constexpr int32_t kMapAttractionType = 96;

const std::set<std::string> kNotYetPlaced = {};

class UnplacedKindsTest : public leveltest::LevelFixture {};

TEST_F(UnplacedKindsTest, EveryKindTheFactoryMakesIsPlacedByALevel)
{
    std::set<std::string> placed;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        for (const Handle& handle : LoadLevel(number).objects) {
            const Game::GameObject* object = Game::ObjectOf(handle);
            if (object != nullptr && object->typeDescriptor != nullptr) {
                placed.insert(object->typeDescriptor->Name.Chars());
            }
        }
    }
    std::set<std::string> unplaced;
    for (const auto& entry : Game::gEditorsManager->Editors) {
        const auto* kind = dynamic_cast<const Game::ObjectEditor*>(entry.value);
        if (kind != nullptr && kind->GetType() != kMapAttractionType && Game::FactoryMakes(*kind) &&
            !placed.contains(entry.key.Chars())) {
            unplaced.insert(entry.key.Chars());
        }
    }
    std::string listed;
    for (std::string name : unplaced) {
        for (size_t at = name.find('\\'); at != std::string::npos; at = name.find('\\', at + 2)) {
            name.insert(at, 1, '\\');
        }
        listed += "    \"" + name + "\",\n";
    }
    EXPECT_EQ(unplaced, kNotYetPlaced) << "the kinds no level places:\n" << listed;
}

} // namespace
