// The treasure, trader and secret objects that are so far only built and
// released: the factory makes each kind on level 1, and everything they and
// the treasure tokens hold goes back to the object table when they go.
#include "../objects/MapObjectLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "factory/ObjectFactory.h"
#include "flow/GameScreen.h"
#include "framework/core/ObjectTable.h"
#include "npcs/SecretBoat17.h"
#include "npcs/SecretBush17.h"
#include "npcs/SnowMan.h"
#include "npcs/StonePillar.h"
#include "npcs/TimeArtefact.h"
#include "npcs/TotemPiece.h"
#include "npcs/Trader.h"
#include "npcs/Trader9.h"
#include "npcs/TreasureChest.h"
#include "npcs/TreasureFood.h"
#include "npcs/TreasureKey.h"
#include "npcs/TreasureSilver.h"
#include "npcs/TreasureStone.h"
#include "npcs/TreasureWood.h"
#include "npcs/VendorSledge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class QuestConstructionTest : public mapobjecttest::MapObjectLevel {
protected:
    template <class Kind, class Made> void ExpectMade(int32_t variant = 0)
    {
        const int32_t before = FreeEntries();
        auto type = std::make_unique<Kind>();
        type->Name = String("Objects\\made_here");
        type->Variant = variant;
        ASSERT_TRUE(Game::FactoryMakes(*type)) << Game::FactoryClassOf(*type);
        Game::GameObjectEditor placed;
        Handle made = Level().CreateObject(type.get(), &placed);
        EXPECT_NE(Game::ObjectAs<Made>(made), nullptr) << Game::FactoryClassOf(*type);
        Game::GameScreen::Add(gGame->currentScreen, made);
        Step();
        Game::GameScreen::Remove(gGame->currentScreen, made);
        Step();
        // As the level's end does: the links back to the object go first.
        Game::ObjectOf(made)->Unlink();
        made.Release();
        EXPECT_EQ(FreeEntries(), before) << Game::FactoryClassOf(*type);
        types.push_back(std::move(type));
    }
    static int32_t FreeEntries() { return ObjectTable::Instance->FreeCount(); }

    std::vector<std::unique_ptr<Game::ObjectEditor>> types;
};

TEST_F(QuestConstructionTest, TheFactoryMakesEachKindAndNothingStays)
{
    Step();
    const int32_t free = FreeEntries();
    ExpectMade<Game::TreasureChestEditor, Game::TreasureChest>(1);
    ExpectMade<Game::TimeArtefactEditor, Game::TimeArtefact>();
    ExpectMade<Game::StonePillarEditor, Game::StonePillar>();
    ExpectMade<Game::SnowManEditor, Game::SnowMan>();
    ExpectMade<Game::TraderEditor, Game::Trader>();
    ExpectMade<Game::VendorSledgeEditor, Game::VendorSledge>();
    ExpectMade<Game::Trader9Editor, Game::Trader9>();
    ExpectMade<Game::SecretBoat17Editor, Game::SecretBoat17>();
    ExpectMade<Game::SecretBush17Editor, Game::SecretBush17>();
    ExpectMade<Game::TotemPieceEditor, Game::TotemPiece>();
    EXPECT_EQ(FreeEntries(), free);
    EXPECT_EQ(Log().find("has no class yet"), std::string::npos) << Log();
}

// The tokens pop out of an object onto the screen until they are taken off,
// and each returns all it holds.
TEST_F(QuestConstructionTest, TheTreasureTokensGoWhole)
{
    Step();
    HandleOf<Game::MapObject> chest = New<Game::MapObject>();
    chest->x = 300.0f;
    chest->y = 400.0f;
    const int32_t free = FreeEntries();
    {
        HandleOf<Game::Treasure> tokens[] = {
            New<Game::TreasureKey>(chest, 1, 0.0f), New<Game::TreasureFood>(chest, 0.1f),
            New<Game::TreasureWood>(chest, 0.2f), New<Game::TreasureStone>(chest, 0.3f),
            New<Game::TreasureSilver>(chest, 0.0f)};
        for (HandleOf<Game::Treasure>& token : tokens) {
            EXPECT_GE(Level().objects.IndexOf(token), 0);
            Game::GameScreen::Remove(gGame->currentScreen, token);
        }
    }
    Step();
    EXPECT_EQ(FreeEntries(), free);
}

} // namespace
