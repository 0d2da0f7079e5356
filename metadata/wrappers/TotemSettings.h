#pragma once

#include "metadata/wrappers/LightSource.h"

namespace Game::Metadata {

// One totem kind's lights, pillar point and the wisps' two drift points.
class TotemSettings : public Wrapper<MetadataNative::TotemSettings> {
public:
    using Wrapper::Wrapper;

    static Handle& NewHandle(Handle& out, MetadataNative::TotemSettings* record);

    int32_t GetLightSourceCount() const { return record->LightSources.Count(); }
    HandleOf<LightSource> GetLightSource(int32_t i);
    ::Game::IntPoint GetLightPillarOffset() const { return record->LightPillarOffset; }
    int32_t GetFirstPoint() const { return record->FirstPoint; }
    int32_t GetSecondPoint() const { return record->SecondPoint; }

private:
    WrapperList<LightSource> m_lightSources;
};

} // namespace Game::Metadata
