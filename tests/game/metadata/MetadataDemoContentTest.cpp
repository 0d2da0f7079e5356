// The demo settings read through the game's file access in the game folder,
// as start-up and the level loads read them.
#include "MetadataTestSupport.h"
#include "buildings/BridgeCatalogue.h"
#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/text/Singleton.h"
#include "framework/media/Resources.h"
#include "framework/render/Image.h"
#include "framework/render/SpriteAnimation.h"
#include "metadata/wrappers/Bridge.h"
#include "metadata/wrappers/Level.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace metadatatest;

// Checks that the settings in the game folder give the values, pictures and effect files the game
// needs. Each test runs with the current directory switched to KELVORS_GAME_DIR and a newly
// created Metadata tree, and then loads what it looks at: LoadMetadata fills the tree as start-up
// does, LoadLevelMetadata reads a level over it, and LoadSpriteAnimations brings in the looks that
// names are checked against. The tree, the ini files, the singletons and the sprite table are
// shared by the whole process, so the fixture resets them around each test.
class MetadataDemoContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is switched first and leftovers of an earlier test are dropped before the
        // paths are set up, so nothing carries over from another folder.
        m_folder = std::make_unique<testsupport::ScopedCurrentDir>(KELVORS_GAME_DIR);
        IniCloseAll();
        appDestroySingletons();
        appInitConfigPaths();
        // Readers compare names with global tables, which have to be filled before a document is
        // read.
        UseFieldKindNames();
        Metadata::Create();
    }
    void TearDown() override
    {
        // The folder is given back last, so that the steps before it still run in the game folder.
        Resources::Clear();
        IniCloseAll();
        appDestroySingletons();
        m_folder.reset();
    }

private:
    std::unique_ptr<testsupport::ScopedCurrentDir> m_folder;
};

TEST_F(MetadataDemoContentTest, StartUpAndBothLevelsReadTheirSettings)
{
    LoadMetadata();
    Metadata& root = *Metadata::Instance();
    EXPECT_EQ(root.Objects.Buildings.Houses.House3.FactoriesField.BuildingFields.Image.Path,
              String("data\\images\\objects\\buildings\\house3\\idle"));
    EXPECT_EQ(root.Objects.OtherSettings.Field_0.WheatBundles.Count(), 3);
    EXPECT_FLOAT_EQ(root.Objects.BonusesSettings.MoveSpeed.Value, 1.5f);
    // The start-up load may fill level values, but only a level load sets Loaded.
    EXPECT_FALSE(root.Level.Loaded);
    EXPECT_EQ(root.Level.LevelSoundSettings.Ambient, AmbientKind::Forest);

    LoadLevelMetadata(1);
    EXPECT_EQ(root.Level.Weather.WeatherEffectManager.Count(), 2);
    EXPECT_EQ(root.Level.Weather.WeatherEffectManager.At(1)->Type, WeatherEffectType::Snow);
    EXPECT_EQ(root.Level.Tutorial.Count(), 13);
    EXPECT_FLOAT_EQ(root.Level.Water.WaveSources.At(1)->Position.x, 834.5f);
    // Level 2 is read into the same record as level 1: numbers, switches and lists start again
    // from their defaults, while a text such as the leaves' path would stay if level 2 left it
    // out.
    LoadLevelMetadata(2);
    EXPECT_TRUE(root.Level.Weather.Blizzard);
    EXPECT_EQ(root.Level.Weather.LeavesShadow.Path, String("data\\images\\effects\\leaves"));
    EXPECT_FALSE(root.Level.Weather.LeavesShadow.Enable);

    Handle level;
    // The wrapper points at the record inside the tree, so it shows what the last load left there,
    // here level 2's lightnings and bonuses.
    Game::Metadata::Level::NewHandle(level, &root.Level);
    // These casts are not checked at run time, so the handle must really hold a Level wrapper.
    auto* wrapper = static_cast<Game::Metadata::Level*>(static_cast<__BaseClass__*>(level.Get()));
    EXPECT_EQ(wrapper->GetWeather()->GetLightning(1)->record->Time, 130);
    EXPECT_EQ(wrapper->GetBonus(1)->record->Bonus, BonusKind::FreezeTime);
}

TEST_F(MetadataDemoContentTest, TheLightsDrawTheGlowSprite)
{
    LoadMetadata();
    LoadSpriteAnimations();
    HandleOf<Game::Metadata::Bridge> bridge =
        New<Game::Metadata::Bridge>(&Metadata::Instance()->Objects.Bridges.Bridge_30);
    // The sprite is looked up by name when the light's animation is bound, so the sprite files
    // must be loaded before this call.
    HandleOf<Game::Animation> light = bridge->GetLightSource(1)->GetLight();
    ASSERT_FALSE(light->sprite.IsNull());
    EXPECT_EQ(light->sprite->FrameCount(), 2);
}

// A look that the game asks for by name and the data lack is simply not
// drawn, and a missing effect file stops only its own effect: nothing else
// tells that a name went wrong.
TEST_F(MetadataDemoContentTest, TheBuildingsLooksAndEffectsAreInTheData)
{
    LoadMetadata();
    LoadSpriteAnimations();
    // Looks only in the sprites already loaded; a key that no file gave comes back null.
    const auto isSprite = [](const std::string& key) {
        return !Resources::GetSpriteAnimation(String(key.c_str())).IsNull();
    };
    const std::string buildings = "data\\images\\objects\\buildings\\";
    // These keys are spelled out rather than read from the records, so a look renamed in the data
    // has to be renamed here too.
    std::vector<std::string> named = {buildings + "druidhut\\snow",
                                      buildings + "druidhut\\moss",
                                      buildings + "druidhut\\decoration",
                                      buildings + "buildingplace\\ground",
                                      buildings + "buildingplace\\stone",
                                      buildings + "buildingplace\\snow",
                                      buildings + "buildingplace\\table",
                                      buildings + "woodfactory1\\ice",
                                      "data\\images\\gui\\icons\\builds_load",
                                      "data\\images\\gui\\icons\\grab_load"};
    // Six kinds add two snow looks each and kinds 1 to 4 a decoration, 16 names on top of the 10
    // above.
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string house = buildings + "house" + std::to_string(kind) + "\\";
        named.push_back(house + "snow");
        named.push_back(house + "snow_broken");
        if (kind <= 4)
            named.push_back(house + "decoration");
    }
    for (const std::string& key : named)
        EXPECT_TRUE(isSprite(key)) << key;

    Houses& houses = Metadata::Instance()->Objects.Buildings.Houses;
    // The druids' hut must stay first, because the check for burned looks below knows it by its
    // place. With the six houses there are seven records.
    std::vector<BuildingFields*> records = {
        &Metadata::Instance()->Objects.Buildings.DruidHut.BuildingFields};
    for (House* house : {&houses.House1, &houses.House2, &houses.House3, &houses.House4,
                         &houses.House5, &houses.House6})
        records.push_back(&house->FactoriesField.BuildingFields);
    for (BuildingFields* record : records) {
        for (const Animation* look :
             {&record->Image, &record->Broken, &record->NullPhase, &record->NullPhaseFlag})
            EXPECT_TRUE(isSprite(look->Path.Chars())) << look->Path.Chars();
        // Houses 5 and 6 have no festive dress and no lights.
        if (record->DecorLight.LightList.Count() > 0) {
            EXPECT_TRUE(isSprite(record->DecorLight.Light.Path.Chars()));
        }
        // The druids' hut never burns: it has no burned look.
        if (record != records.front()) {
            // The message gives the main picture's path, which names the building even when the
            // burned path is empty.
            EXPECT_TRUE(isSprite(record->Burned.Path.Chars())) << record->Image.Path.Chars();
        }
        for (MetaList<ParticlesItem>* effects : {&record->SmokeParticles, &record->FireParticles}) {
            for (int32_t i = 0; i < effects->Count(); ++i) {
                // The record's path has backslashes and no extension, so data\x\y is looked for as
                // data/x/y.pyro, relative to the game folder.
                std::string file = std::string(effects->At(i)->Path.Chars()) + ".pyro";
                std::replace(file.begin(), file.end(), '\\', '/');
                EXPECT_TRUE(std::filesystem::exists(file)) << file;
            }
        }
    }
    Resources::Clear();
}

// Every bridge, long bridge, floor, stair, fence and stone bridge kind draws
// pictures of its own, each cut from a frame image that the data hold: none
// shows the plain deck of unknown kinds, and a burnable kind has its burning
// looks.
TEST_F(MetadataDemoContentTest, EveryCrossingKindHasItsOwnPictures)
{
    // LoadMetadata is not needed: the looks come from BridgeLookOf by kind number.
    LoadSpriteAnimations();
    // A sprite that exists is not enough: its frame must also resolve to an image that has a
    // width.
    const auto drawn = [](const String& name) {
        EngineRef<SpriteAnimation> sprite = Resources::GetSpriteAnimation(name);
        if (sprite.IsNull())
            return false;
        ResourceRef<Image> image;
        FloatRect source;
        sprite->GetFrameImage(image, source);
        return !image.IsNull() && image->width > 0;
    };
    // Both ends of each range are included, which makes 8 + 8 + 8 + 9 + 18 + 8 + 8 = 67 kinds. A
    // new kind is checked only once a range covers it.
    const struct {
        int32_t first, last;
    } families[] = {{1, 8}, {11, 18}, {21, 28}, {31, 39}, {100, 117}, {201, 208}, {211, 218}};
    for (const auto& family : families) {
        for (int32_t kind = family.first; kind <= family.last; ++kind) {
            SCOPED_TRACE(kind);
            const Game::BridgeLook look = Game::BridgeLookOf(kind);
            EXPECT_NE(look.repaired, String("data\\images\\objects\\deck_60"));
            for (const String* name : {&look.repaired, &look.broken, &look.snow,
                                       &look.burningRepaired, &look.burningBroken}) {
                // A kind may leave a look out by an empty name; only names that are given have to
                // draw.
                if (!name->IsEmpty()) {
                    EXPECT_TRUE(drawn(*name)) << name->Chars();
                }
            }
        }
    }
    Resources::Clear();
}

} // namespace
