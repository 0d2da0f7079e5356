#pragma once

#include "flow/ClassPlaces.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <vector>

namespace Game {

class DynamicObstacle;
class Level;

// Brings the level's hidden dynamic obstacles out while the player plays: a
// cycle of the level's stone-fall Time, a warning three seconds before its
// end, a roll against Chance, then up to |Value| obstacles of the spawn
// mode's kinds, in a shuffled order, each kept only when no busy job, druid
// or worker loses its way; each comes out after up to 1.5 s (in mode 1 with
// a quake). Stops while paused and for good once the level is lost.
class DynamicObstaclesManager : public GameObject {
public:
    // Seconds before a cycle's end at which the obstacles are warned.
    static constexpr float kWarningTime = 3.0f;
    static constexpr float kMaxArmDelay = 1.5f;

    DynamicObstaclesManager();

    void Init();
    void Update(float dt) override;
    // Places up to |count| obstacles (one at least is tried).
    void Spawn(int32_t count);

    HandleOf<Metadata::StoneFallSettings> settings;
    bool warned = false;
    // Obstacles still to place in the current spawn.
    int32_t remaining = 0;
    // Seconds to the cycle's end.
    float countdown = 0.0f;
    bool enabled = true;
    // The route check has said once that the level lacks a main building.
    bool homeLogged = false;

private:
    const MetadataNative::StoneFallSettings& Settings() const { return *settings->record; }
    // Every dynamic obstacle of the level, in list order.
    std::vector<DynamicObstacle*> ObstaclesOf(const Level& level);
    // Whether the spawn mode lets this obstacle out.
    bool Eligible(const DynamicObstacle& obstacle) const;
    // The cycle's roll: a spawn, or the warnings stopped.
    void Roll();

    // The obstacles among the level's objects, looked for every step: most
    // levels have none, and without a Time the cycle ends every step.
    ClassPlaces<DynamicObstacle> obstacles;
};

} // namespace Game
