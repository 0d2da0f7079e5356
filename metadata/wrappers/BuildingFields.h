/*
 * Gives one wrapper for what building kinds have in common, so that the factories, farms, houses
 * and ruins can share it. Looks come back as animations, the light and the particles as wrappers
 * of their records. The getters fill the private handles and lists, so they can't be called on a
 * const object.
 */
#pragma once

#include "metadata/wrappers/DecorLight.h"
#include "metadata/wrappers/LightSource.h"
#include "metadata/wrappers/ParticlesItem.h"

namespace Game::Metadata {

// The looks, lights and effects every building kind has.
class BuildingFields : public Wrapper<MetadataNative::BuildingFields> {
public:
    using Wrapper::Wrapper;

    HandleOf<::Game::Animation> GetImage();
    HandleOf<DecorLight> GetDecorLight();
    HandleOf<::Game::Animation> GetBroken();
    HandleOf<::Game::Animation> GetBurned();
    // Items are numbered from 0, separately from the fire particles.
    HandleOf<ParticlesItem> GetSmokeParticles(int32_t i);
    HandleOf<ParticlesItem> GetFireParticles(int32_t i);
    HandleOf<::Game::Animation> GetNullPhase();
    HandleOf<::Game::Animation> GetNullPhaseFlag();

private:
    // In the record's field order; destroyed last first.
    Handle m_image;
    Handle m_decorLight;
    Handle m_broken;
    Handle m_burned;
    WrapperList<ParticlesItem> m_smokeParticles;
    WrapperList<ParticlesItem> m_fireParticles;
    Handle m_nullPhase;
    Handle m_nullPhaseFlag;
    WrapperList<LightSource> m_lightSources;
};

} // namespace Game::Metadata
