#pragma once

#include "metadata/wrappers/LevelSoundSettings.h"
#include "metadata/wrappers/Plague.h"
#include "metadata/wrappers/Water.h"
#include "metadata/wrappers/Weather.h"

namespace Game::Metadata {

// The level settings of the metadata root; the level loader makes a new one
// after every level read.
class Level : public Wrapper<MetadataNative::Level> {
public:
    using Wrapper::Wrapper;

    static Handle& NewHandle(Handle& out, MetadataNative::Level* record);

    HandleOf<Alchemy> GetAlchemyQuest();
    HandleOf<Plague> GetPlagueQuest();
    HandleOf<Weather> GetWeather();
    HandleOf<Water> GetWater();
    HandleOf<LevelSoundSettings> GetLevelSoundSettings();
    HandleOf<BirdsSettings> GetBirdsSettings();
    HandleOf<FishSettings> GetFishSettings();
    // Item i of the normal mode's bonuses.
    HandleOf<LevelBonus> GetBonus(int32_t i);
    // Item i of the level's tutorial tips.
    HandleOf<TutorialTip> GetTutorialTip(int32_t i);

private:
    // In the record's field order; destroyed last first.
    Handle m_alchemyQuest;
    Handle m_plagueQuest;
    Handle m_levelMap;
    WrapperList<TutorialTip> m_tutorial;
    WrapperList<LevelBonus> m_bonusesRelax;
    WrapperList<LevelBonus> m_bonuses;
    WrapperList<LevelBonus> m_bonusesHardcore;
    Handle m_stoneFallSettings;
    Handle m_weather;
    Handle m_water;
    Handle m_birdsSettings;
    Handle m_fishSettings;
    Handle m_levelSoundSettings;
};

} // namespace Game::Metadata
