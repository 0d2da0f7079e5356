#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <array>
#include <cstdint>

namespace Game {

class BoatWave;
class LevelMap;
class ParticlesObject;
class Spline;

// A ferry over water. It starts broken with both crossing paths closed; the
// workers repair it once, and from then on it takes one unit at a time: the
// route planner registers the unit as its passenger, and the unit keeps the
// ferry until it has crossed twice, there and back. While the passenger walks
// a crossing path the station draws its boat under it, with a wake and the
// ferry's sound.
class ShuttleStation : public MapObject {
public:
    static constexpr int32_t kRepairGoal = 59;

    // The variant of the type picks the pictures, the ferry settings and the
    // direction; the factory makes no station of another variant.
    ShuttleStation(ObjectEditor* type, GameObjectEditor* instance);
    ~ShuttleStation() override;

    // 1 and 2 (mirrored), and both reversed (-1, -2).
    static bool HasLooks(int32_t variant);

    void Init(ObjectEditor* type, GameObjectEditor* instance);

    // The passenger goes with the screen: its jobs may lead back here.
    void Unlink() override;
    // Boarding, the boat under the passenger, the wake and the sound.
    void Update(float dt) override;
    // The station picture's rectangle at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Orders the repair.
    void DoAction() override;

    // Refused while a unit holds the ferry; else the unit becomes the
    // passenger, both paths are reserved for it and the walk grid refreshed.
    bool TryBoard(const Handle& unit);
    // The ferry free for anyone again, both paths open.
    void ReleasePassenger();

    // The repair step's callbacks.
    void OnRepairStarted(Handle step);
    void OnRepairProgress(Handle step);
    void OnRepairFinished(Handle step);

    HandleOf<Animation> brokenImage;
    HandleOf<Animation> stationImage;
    HandleOf<Animation> boatImage;
    HandleOf<BoatWave> wake;
    // Empty while the ferry is free.
    Handle passenger;
    std::array<HandleOf<ParticlesObject>, 3> dust;
    float boatX = 0.0f;
    float boatY = 0.0f;
    // Set for the stations whose boat faces the other way.
    bool reversed = false;
    // 0 broken, 1 repaired.
    float repairProgress = 0.0f;
    // The passenger walks one of the two paths.
    bool aboard = false;
    HandleOf<Metadata::FerrySettings> ferrySettings;
    // How often the passenger has boarded.
    int32_t crossings = 0;
    String forwardPathName;
    String backPathName;
    ResourceRef<SoundSample> ferrySample;
    // Held from the first boarding until nobody is aboard.
    ResourceRef<SoundInstance> ferrySound;

private:
    // The pictures, settings and direction of the variant.
    void ApplyLook(int32_t variant);
    // The boat at the forward path's start, or at the placement without it.
    void PlaceBoat(LevelMap* map);
    // The current level's walk grid; null without one.
    static LevelMap* CurrentGrid();
    const MetadataNative::FerrySettings& Ferry() const;
    void SetPathsEnabled(LevelMap& map, bool enabled);
    // The passenger steps onto a path or off it.
    void CountBoarding(const Spline* path);
    // The passenger left the level or the settlement's workers, or it rests
    // with nothing left to do that could take it over the water.
    bool PassengerStranded() const;
    void CarryPassenger(const Spline& path);
    bool IsCrossing(const Spline* path) const;
};

} // namespace Game
