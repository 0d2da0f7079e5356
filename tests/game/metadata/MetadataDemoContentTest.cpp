// The demo settings read through the game's file access in the game folder,
// as start-up and the level loads read them.
#include "MetadataTestSupport.h"
#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/text/Singleton.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "metadata/wrappers/Bridge.h"
#include "metadata/wrappers/Level.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace metadatatest;

class MetadataDemoContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<testsupport::ScopedCurrentDir>(KELVORS_GAME_DIR);
        IniCloseAll();
        appDestroySingletons();
        appInitConfigPaths();
        UseFieldKindNames();
        Metadata::Create();
    }
    void TearDown() override
    {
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
    EXPECT_FALSE(root.Level.Loaded);
    EXPECT_EQ(root.Level.LevelSoundSettings.Ambient, AmbientKind::Forest);

    LoadLevelMetadata(1);
    EXPECT_EQ(root.Level.Weather.WeatherEffectManager.Count(), 2);
    EXPECT_EQ(root.Level.Weather.WeatherEffectManager.At(1)->Type, WeatherEffectType::Snow);
    EXPECT_EQ(root.Level.Tutorial.Count(), 3);
    EXPECT_FLOAT_EQ(root.Level.Water.WaveSources.At(1)->Position.x, 760.5f);
    LoadLevelMetadata(2);
    EXPECT_TRUE(root.Level.Weather.Blizzard);
    EXPECT_EQ(root.Level.Weather.LeavesShadow.Path, String("data\\images\\effects\\leaves"));
    EXPECT_FALSE(root.Level.Weather.LeavesShadow.Enable);

    Handle level;
    Game::Metadata::Level::NewHandle(level, &root.Level);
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
    HandleOf<Game::Animation> light = bridge->GetLightSource(1)->GetLight();
    ASSERT_FALSE(light->sprite.IsNull());
    EXPECT_EQ(light->sprite->FrameCount(), 2);
}

} // namespace
