#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Handle.h"
#include "metadata/native/BuildingSettings.h"

namespace Game {

// The home of one druid. It never burns and produces nothing; once complete
// (built, repaired, or standing from the level start) it gets its druid at
// its entrance and joins the level's huts; its demolition leaves the druid
// in the level without a home.
class DruidHut : public BuildingObject {
public:
    DruidHut();

    void Init();

    void OnAdd(Handle screen) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    Handle OwnDruid() const override { return druid; }

    // Empty while the hut has none.
    Handle druid;
    // The hut's record; not owned.
    MetadataNative::DruidHut* metadata = nullptr;

private:
    // Once: the level's list, the druid made and put at the entrance.
    void GiveDruid();
};

} // namespace Game
