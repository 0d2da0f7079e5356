/*
 * Opens the weather record to the game: single sub-records go through one cached handle each, and
 * lists go through a wrapper list read by index.
 */
#include "metadata/wrappers/Weather.h"

namespace Game::Metadata {

Handle& Weather::NewHandle(Handle& out, MetadataNative::Weather* record)
{
    return ::NewHandle<Weather>(out, record);
}

HandleOf<WeatherEffect> Weather::GetFog()
{
    return CachedChild<WeatherEffect>(m_fog, &record->Fog);
}

HandleOf<LeavesShadow> Weather::GetLeavesShadow()
{
    return CachedChild<LeavesShadow>(m_leavesShadow, &record->LeavesShadow);
}

HandleOf<ForestFire> Weather::GetForestFire()
{
    return CachedChild<ForestFire>(m_forestFire, &record->ForestFire);
}

HandleOf<Lightning> Weather::GetLightning(int32_t i)
{
    return CachedItem(m_lightnings, record->Lightnings, i);
}

HandleOf<FogControler> Weather::GetFogControler(int32_t i)
{
    return CachedItem(m_fogControlers, record->FogControlers, i);
}

// An index outside the record's list raises a ProgramError rather than giving an empty handle.
HandleOf<WeatherEffectDesc> Weather::GetWeatherEffectDesc(int32_t i)
{
    return CachedItem(m_weatherEffectManager, record->WeatherEffectManager, i);
}

} // namespace Game::Metadata
