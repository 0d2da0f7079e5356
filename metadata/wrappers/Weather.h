#pragma once

#include "metadata/wrappers/FogControler.h"
#include "metadata/wrappers/LeavesShadow.h"

namespace Game::Metadata {

class Weather : public Wrapper<MetadataNative::Weather> {
public:
    using Wrapper::Wrapper;

    static Handle& NewHandle(Handle& out, MetadataNative::Weather* record);

    HandleOf<WeatherEffect> GetFog();
    HandleOf<LeavesShadow> GetLeavesShadow();
    HandleOf<ForestFire> GetForestFire();
    HandleOf<Lightning> GetLightning(int32_t i);
    HandleOf<FogControler> GetFogControler(int32_t i);
    // Entry i of the rain and snow timetable.
    HandleOf<WeatherEffectDesc> GetWeatherEffectDesc(int32_t i);

private:
    // In the record's field order; destroyed last first.
    WrapperList<WeatherEffectDesc> m_weatherEffectManager;
    WrapperList<Lightning> m_lightnings;
    Handle m_fog;
    WrapperList<FogControler> m_fogControlers;
    Handle m_leavesShadow;
    Handle m_forestFire;
};

} // namespace Game::Metadata
