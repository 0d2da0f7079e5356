// The game-side wrappers over the settings tree.
#include "MetadataTestSupport.h"
#include "framework/media/MediaTest.h"
#include "framework/media/Resources.h"
#include "metadata/wrappers/Bridge.h"
#include "metadata/wrappers/BuildingFields.h"
#include "metadata/wrappers/Level.h"
#include "metadata/wrappers/TotemSettings.h"
#include "metadata/wrappers/Weather.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace metadatatest;
namespace Wrappers = Game::Metadata;

// Checks the wrapper objects through which the game reads settings records. A wrapper points at
// its record without owning it, makes child wrappers when they are asked for and keeps them, so
// that asking again gives the same object. Wrappers are reference-counted in the shared object
// table, which LiveObjects and CountOf read directly to show what is still held. The animation
// tests load a small sprite file first, because an animation finds its sprite by the name in its
// record and looks again only when the record's revision moves.
int32_t LiveObjects()
{
    int32_t live = 0;
    // Entry 0 is left out of the count; any other entry is live while it has a block.
    for (int32_t i = 1; i < ObjectTable::kEntryCount; ++i) {
        live += ObjectTable::Instance->entries[i].block != nullptr ? 1 : 0;
    }
    return live;
}

// Gives the references held on the object, the caller's own handle included. The handle comes in
// by reference, so asking does not add one.
int32_t CountOf(const Handle& handle)
{
    return ObjectTable::Instance->entries[handle.Index()].Count();
}

class MetadataWrappersTest : public ::testing::Test {
protected:
    // Each test gets a level of its own at default values. As a member of the fixture it outlives
    // the handles local to a test body, which the wrappers' plain pointers need.
    MetadataNative::Level level;
};

TEST_F(MetadataWrappersTest, ChildrenAreMadeOnceAndOutliveTheirParent)
{
    // The table is shared, so the number at the start need not be zero; only the difference at the
    // end matters.
    const int32_t before = LiveObjects();
    Handle levelHandle;
    Wrappers::Level::NewHandle(levelHandle, &level);
    auto* wrapper = static_cast<Wrappers::Level*>(static_cast<__BaseClass__*>(levelHandle.Get()));
    HandleOf<Wrappers::Weather> weather = wrapper->GetWeather();
    HandleOf<Wrappers::Weather> again = wrapper->GetWeather();
    EXPECT_EQ(weather, again);
    EXPECT_EQ(CountOf(weather), 3) << "the cache's and the two handed out";
    EXPECT_EQ(weather->record, &level.Weather);
    HandleOf<Wrappers::LevelSoundSettings> sounds = wrapper->GetLevelSoundSettings();
    EXPECT_EQ(sounds->GetAnimalSounds()->GetOwlSound()->record,
              &level.LevelSoundSettings.AnimalSounds.OwlSound);
    EXPECT_EQ(wrapper->GetPlagueQuest()->record, &level.PlagueQuest);
    EXPECT_EQ(wrapper->GetAlchemyQuest()->record, &level.AlchemyQuest);
    EXPECT_EQ(wrapper->GetWater()->record, &level.Water);

    // Releasing the level also drops the reference in its cache. With again released as well, one
    // of the three is left, and wrapper must not be used from here on.
    levelHandle.Release();
    again.Release();
    EXPECT_EQ(CountOf(weather), 1);
    level.Weather.LeavesShadow.Path = String("data\\images\\leaves");
    // A child can still make children of its own after its parent is gone, because it works from
    // its record and not from the level wrapper.
    HandleOf<Wrappers::LeavesShadow> shadow = weather->GetLeavesShadow();
    String path = shadow->GetPath();
    // The caller has a string of its own, so changing it leaves the record's path alone.
    path = String("changed");
    EXPECT_EQ(shadow->GetPath(), String("data\\images\\leaves"));
    EXPECT_EQ(weather->GetFog()->record, &level.Weather.Fog);

    weather.Release();
    shadow.Release();
    // The last outside handles take the children kept in their caches with them, which brings the
    // table back to the number at the start.
    sounds.Release();
    EXPECT_EQ(LiveObjects(), before);
}

TEST_F(MetadataWrappersTest, ListItemsAreFoundByIndexInsideTheList)
{
    Handle levelHandle;
    Wrappers::Level::NewHandle(levelHandle, &level);
    auto* wrapper = static_cast<Wrappers::Level*>(static_cast<__BaseClass__*>(levelHandle.Get()));
    // The list is still empty, so index 0 is out of range as well.
    for (int32_t index : {-1, 0, 1}) {
        EXPECT_THROW(wrapper->GetBonus(index), ProgramError) << index;
    }

    Handle second;
    Wrappers::Level::NewHandle(second, &level); // a new wrapper sees the list as it is now
    wrapper = static_cast<Wrappers::Level*>(static_cast<__BaseClass__*>(second.Get()));
    // The bonuses are added after the wrapper is made but before it is first asked for one.
    // Indexes 0 to 2 are then good, and 3 is the first past the end.
    for (int i = 0; i < 3; ++i) {
        level.Bonuses.Append(std::make_unique<MetadataNative::LevelBonus>());
    }
    EXPECT_THROW(wrapper->GetBonus(3), ProgramError);
    EXPECT_THROW(wrapper->GetBonus(-1), ProgramError);
    HandleOf<Wrappers::LevelBonus> last = wrapper->GetBonus(2);
    EXPECT_EQ(last->record, level.Bonuses.At(2));
    // The same object comes back, not a second wrapper over the same record.
    EXPECT_EQ(wrapper->GetBonus(2), last);

    level.Weather.Lightnings.Append(std::make_unique<MetadataNative::Lightning>());
    EXPECT_EQ(wrapper->GetWeather()->GetLightning(0)->record, level.Weather.Lightnings.At(0));
    level.Weather.WeatherEffectManager.Append(
        std::make_unique<MetadataNative::WeatherEffectDesc>());
    const HandleOf<Game::Metadata::WeatherEffectDesc> entry =
        wrapper->GetWeather()->GetWeatherEffectDesc(0);
    EXPECT_EQ(entry->record, level.Weather.WeatherEffectManager.At(0));
    EXPECT_EQ(wrapper->GetWeather()->GetWeatherEffectDesc(0), entry) << "kept";
    EXPECT_THROW(wrapper->GetWeather()->GetWeatherEffectDesc(1), ProgramError);
    // No wave source was added, so even the first index raises.
    EXPECT_THROW(wrapper->GetWater()->GetWaveSource(0), ProgramError);
}

// Gives the tests two sprites of one frame each. They are found as data\anim\glow and
// data\anim\flame: the file's folder and the animation's name make the key, and the file name
// lights is no part of it. The base SetUp runs first, before WriteWork is used.
class MetadataAnimationsTest : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        WriteWork("data/anim/lights.xml",
                  "<animations><animation name=\"Glow\"><frame/></animation>"
                  "<animation name=\"Flame\"><frame/></animation></animations>");
        LoadSpriteAnimationFile(String("data\\anim\\lights.xml"));
    }
};

TEST_F(MetadataAnimationsTest, AnAnimationIsBoundAgainOnlyWhenItsRecordsRevisionMoves)
{
    MetadataNative::LightSource light;
    // The path is in mixed case and the look-up below in lower case, yet both reach the same
    // sprite.
    light.Light.Path = String("Data\\Anim\\Glow");
    HandleOf<Wrappers::LightSource> wrapper = New<Wrappers::LightSource>(&light);
    HandleOf<Game::Animation> first = wrapper->GetLight();
    const EngineRef<SpriteAnimation> glow = Resources::GetSpriteAnimation("data\\anim\\glow");
    ASSERT_FALSE(glow.IsNull());
    EXPECT_EQ(first->sprite.Get(), glow.Get());
    // Nothing was set for these two on the record, so they show the defaults: a frame time of 0.1
    // and a cycle limit of -1.
    EXPECT_FLOAT_EQ(first->frameTime, 0.1f);
    EXPECT_EQ(first->cycleLimit, -1);

    // Only the path changes and the revision stays, so the kept animation goes on showing glow.
    // Code that changes such a record has to move its Revision too, or wrappers already in use
    // will not follow.
    light.Light.Path = String("data\\anim\\flame");
    HandleOf<Game::Animation> second = wrapper->GetLight();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->sprite.Get(), glow.Get()) << "the same revision binds nothing again";
    light.Light.Revision = 2;
    // The revision now differs from the one last bound, so this call looks up flame.
    EXPECT_EQ(wrapper->GetLight()->sprite.Get(),
              Resources::GetSpriteAnimation("data\\anim\\flame").Get());

    light.Light.Path = String("data\\anim\\missing");
    // This makes a new animation outside the wrapper's cache, so it takes the present path
    // although the revision is still 2.
    HandleOf<Game::Animation> none = Wrappers::NewAnimation(&light.Light);
    EXPECT_TRUE(none->sprite.IsNull()) << "a missing sprite is no error";
    EXPECT_EQ(wrapper->GetColor()->record, &light.Color);
}

// The fog map draws each fog control through the weather every frame: the
// control's wrapper is kept, and its template is made once and bound again
// from its record on later uses.
TEST_F(MetadataAnimationsTest, AFogControlsTemplateIsKeptAndBoundAgainOnLaterUses)
{
    MetadataNative::Weather weather;
    weather.FogControlers.Append(std::make_unique<MetadataNative::FogControler>());
    // The list owns the control, so this reference is good only while the item stays in the list.
    MetadataNative::FogControler& control = *weather.FogControlers.At(0);
    control.Template.Path = String("Data\\Anim\\Glow");
    Handle handle;
    Wrappers::Weather::NewHandle(handle, &weather);
    // A typed handle made from the plain one does the work of the casts used in the other tests.
    const HandleOf<Wrappers::Weather> wrapper(handle);
    const HandleOf<Wrappers::FogControler> first = wrapper->GetFogControler(0);
    EXPECT_EQ(first->record, &control);
    EXPECT_EQ(wrapper->GetFogControler(0), first) << "kept";
    EXPECT_THROW(wrapper->GetFogControler(1), ProgramError);

    const HandleOf<Game::Animation> glow = first->GetTemplate();
    EXPECT_EQ(glow->sprite.Get(), Resources::GetSpriteAnimation("data\\anim\\glow").Get());
    control.Template.Path = String("data\\anim\\flame");
    control.Template.Revision = 2;
    // The whole way is walked again, as a later frame would: the kept control returns its kept
    // template, now bound to flame because the revision moved with the path.
    const HandleOf<Game::Animation> again = wrapper->GetFogControler(0)->GetTemplate();
    EXPECT_EQ(again, glow);
    EXPECT_EQ(again->sprite.Get(), Resources::GetSpriteAnimation("data\\anim\\flame").Get());
}

TEST_F(MetadataAnimationsTest, BuildingsHandOutTheirLooksLightsAndEffects)
{
    MetadataNative::BuildingFields fields;
    fields.Image.Path = String("data\\anim\\glow");
    // Append returns the new item, so its point can be set in place.
    fields.DecorLight.LightList
        .Append(std::make_unique<MetadataNative::MetaSimpleListItem<Game::IntPoint>>())
        .value = {3, -4};
    fields.SmokeParticles.Append(std::make_unique<MetadataNative::ParticlesItem>()).Path =
        String("data\\particles\\house_smoke.pyro");
    HandleOf<Wrappers::BuildingFields> building = New<Wrappers::BuildingFields>(&fields);
    EXPECT_FALSE(building->GetImage()->sprite.IsNull());
    // A look without a sprite still gives an animation object, so callers have to test its sprite
    // and not the handle.
    EXPECT_TRUE(building->GetBroken()->sprite.IsNull());
    // Neither look has a path of its own here, yet each has its own animation, so one is not
    // handed out for the other.
    EXPECT_NE(building->GetNullPhase(), building->GetNullPhaseFlag());
    EXPECT_EQ(building->GetSmokeParticles(0)->GetPath(),
              String("data\\particles\\house_smoke.pyro"));
    // Smoke and fire are separate lists: the smoke effect added above does not make index 0 good
    // for fire.
    EXPECT_THROW(building->GetFireParticles(0), ProgramError);
    HandleOf<Wrappers::DecorLight> decor = building->GetDecorLight();
    // The lights' points come back as plain points without a wrapper, but the index is still
    // checked: with one item, both -1 and 1 raise.
    EXPECT_EQ(decor->GetLightListItem(0), (Game::IntPoint{3, -4}));
    EXPECT_THROW(decor->GetLightListItem(-1), ProgramError);
    EXPECT_THROW(decor->GetLightListItem(1), ProgramError);

    MetadataNative::Bridge bridge;
    bridge.LightSources.Append(std::make_unique<MetadataNative::LightSource>());
    // The record is declared before the handle, so at the end of the test the handle goes first
    // and the wrapper never outlives its record.
    Handle bridgeHandle;
    Wrappers::Bridge::NewHandle(bridgeHandle, &bridge);
    auto* wrapper = static_cast<Wrappers::Bridge*>(static_cast<__BaseClass__*>(bridgeHandle.Get()));
    EXPECT_EQ(wrapper->GetLightSource(0)->record, bridge.LightSources.At(0));
}

// A totem's settings: its lights made once each and kept, the pillar point
// and the wisps' two drift points straight from the record.
TEST_F(MetadataWrappersTest, TotemSettingsCacheTheirLightsAndReadTheirPoints)
{
    MetadataNative::TotemSettings totem;
    totem.LightSources.Append(std::make_unique<MetadataNative::LightSource>());
    totem.LightSources.Append(std::make_unique<MetadataNative::LightSource>());
    totem.LightPillarOffset = {4, -40};
    totem.FirstPoint = -12;
    totem.SecondPoint = 9;
    Handle handle;
    Wrappers::TotemSettings::NewHandle(handle, &totem);
    auto* settings =
        static_cast<Wrappers::TotemSettings*>(static_cast<__BaseClass__*>(handle.Get()));
    // With two lights the good indexes are 0 and 1, so asking for 2 below raises.
    EXPECT_EQ(settings->GetLightSourceCount(), 2);
    HandleOf<Wrappers::LightSource> second = settings->GetLightSource(1);
    EXPECT_EQ(second->record, totem.LightSources.At(1));
    EXPECT_EQ(settings->GetLightSource(1), second) << "made once";
    EXPECT_THROW(settings->GetLightSource(2), ProgramError);
    EXPECT_EQ(settings->GetLightPillarOffset(), (Game::IntPoint{4, -40}));
    EXPECT_EQ(settings->GetFirstPoint(), -12);
    EXPECT_EQ(settings->GetSecondPoint(), 9);
    // After this the settings' cache holds the remaining reference to the light, so releasing the
    // settings lets both go while the record still stands.
    second.Release();
    handle.Release();
}

} // namespace
