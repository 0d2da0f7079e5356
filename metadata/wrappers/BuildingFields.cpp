/*
 * Turns a building record's looks, light and particles into objects the game can use. Single looks
 * go through CachedAnimation, the decoration light through CachedChild and list items through
 * CachedItem, each with its own cache member.
 */
#include "metadata/wrappers/BuildingFields.h"

namespace Game::Metadata {

HandleOf<::Game::Animation> BuildingFields::GetImage()
{
    // The result is a ::Game::Animation bound from the record, not the Metadata::Animation wrapper
    // that Clip hands out.
    return CachedAnimation(m_image, &record->Image);
}

HandleOf<DecorLight> BuildingFields::GetDecorLight()
{
    return CachedChild<DecorLight>(m_decorLight, &record->DecorLight);
}

HandleOf<::Game::Animation> BuildingFields::GetBroken()
{
    return CachedAnimation(m_broken, &record->Broken);
}

HandleOf<::Game::Animation> BuildingFields::GetBurned()
{
    return CachedAnimation(m_burned, &record->Burned);
}

HandleOf<ParticlesItem> BuildingFields::GetSmokeParticles(int32_t i)
{
    // Cache and record list must be the matching pair: item 0 here and item 0 of FireParticles are
    // different records.
    return CachedItem(m_smokeParticles, record->SmokeParticles, i);
}

HandleOf<ParticlesItem> BuildingFields::GetFireParticles(int32_t i)
{
    return CachedItem(m_fireParticles, record->FireParticles, i);
}

HandleOf<::Game::Animation> BuildingFields::GetNullPhase()
{
    return CachedAnimation(m_nullPhase, &record->NullPhase);
}

HandleOf<::Game::Animation> BuildingFields::GetNullPhaseFlag()
{
    return CachedAnimation(m_nullPhaseFlag, &record->NullPhaseFlag);
}

} // namespace Game::Metadata
