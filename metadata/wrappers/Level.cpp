/*
 * Opens up the level record part by part, wrapping a section when it is first asked for. Single
 * sections use one handle each, while bonuses and tutorial tips use a list cache and an index. The
 * wrappers refer to members of this level's record.
 */
#include "metadata/wrappers/Level.h"

namespace Game::Metadata {

Handle& Level::NewHandle(Handle& out, MetadataNative::Level* record)
{
    // Qualified with :: because the member's own name hides the global template here.
    return ::NewHandle<Level>(out, record);
}

HandleOf<Alchemy> Level::GetAlchemyQuest()
{
    return CachedChild<Alchemy>(m_alchemyQuest, &record->AlchemyQuest);
}

HandleOf<Plague> Level::GetPlagueQuest()
{
    return CachedChild<Plague>(m_plagueQuest, &record->PlagueQuest);
}

HandleOf<Weather> Level::GetWeather()
{
    return CachedChild<Weather>(m_weather, &record->Weather);
}

HandleOf<Water> Level::GetWater()
{
    return CachedChild<Water>(m_water, &record->Water);
}

HandleOf<LevelSoundSettings> Level::GetLevelSoundSettings()
{
    return CachedChild<LevelSoundSettings>(m_levelSoundSettings, &record->LevelSoundSettings);
}

HandleOf<BirdsSettings> Level::GetBirdsSettings()
{
    return CachedChild<BirdsSettings>(m_birdsSettings, &record->BirdsSettings);
}

HandleOf<FishSettings> Level::GetFishSettings()
{
    return CachedChild<FishSettings>(m_fishSettings, &record->FishSettings);
}

HandleOf<LevelBonus> Level::GetBonus(int32_t i)
{
    // Reads Bonuses alone; the relax and hardcore modes have their own lists, so m_bonuses must
    // stay paired with this one.
    return CachedItem(m_bonuses, record->Bonuses, i);
}

HandleOf<TutorialTip> Level::GetTutorialTip(int32_t i)
{
    return CachedItem(m_tutorial, record->Tutorial, i);
}

} // namespace Game::Metadata
