#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ArrowIcon;
class ObjectEditor;
class ParticlesObject;

// A landing stage for boats or air ships that the level hands over broken.
// Workers repair it once: the broken look cross-fades into the repaired one,
// its cells turn passable and its goal advances. The forest fire can set it
// alight again; then it blocks the way until a second job puts it out and
// rebuilds it, which advances the goal once more. The kind's variant picks
// the looks: 0 to 2 boat stations, 10 and 11 air stations; any other number
// looks like variant 1 and never burns.
class BoatStation : public MapObject {
public:
    explicit BoatStation(ObjectEditor* type);

    void Init(ObjectEditor* type);

    // The hint arrow and the fire effect go on and off the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // Clickable only while there is something to mend, nobody works on it
    // and its goal is the next one open.
    void Update(float dt) override;
    // The repaired look's frame at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // The repair.
    void DoAction() override;
    // Putting the fire out, then rebuilding.
    void DoBurningAction() override;
    // A burning station blocks the way again, whether it can burn or not.
    void Ignite() override;
    void UpdateFire(float dt) override;
    void DrawFire(Renderer* renderer) override;
    float GetFireIntensity() override;
    // The blink, and the hint arrow over the hot spot.
    void MarkCrossedByRoute() override;

    // The callbacks of the first worker's build step.
    void OnRepairStart(Handle step);
    void OnRepairProgress(Handle step);
    void OnRepairDone(Handle step);
    // The end of the first worker's water step.
    void OnExtinguished(Handle step);

    // The broken and repaired looks cross-faded by the repair level, each
    // look's alpha scaled by the factor.
    void DrawBody(Renderer* renderer, float alpha);

    Array<HandleOf<Animation>> brokenLooks;
    HandleOf<Animation> repairedLook;
    HandleOf<Animation> snowLook;
    HandleOf<Animation> snowBrokenLook;
    HandleOf<ParticlesObject> buildDust;
    // 0 broken, 1 repaired; follows the build step while it runs.
    float repairLevel = 0.0f;
    // The snow over the repaired look settles over 10 s after each repair.
    float snowFade = 0.0f;
    // Shown above the station by the route preview when it is in the way.
    HandleOf<ArrowIcon> hintArrow;
    // Air stations only.
    HandleOf<Animation> wallLook;
    HandleOf<Animation> burningRepairedLook;
    // Air stations only.
    HandleOf<Animation> burningBrokenLook;
    // None for a station that cannot burn.
    HandleOf<ParticlesObject> fireEffect;
    // Boat stations only.
    Array<HandleOf<Animation>> burningBrokenLooks;

private:
    bool PlacedWithSnow() const;
    void DrawLook(Renderer* renderer, const HandleOf<Animation>& look, float alpha);
    void DrawBurnt(Renderer* renderer);
    void DrawSnow(Renderer* renderer);
    // The way over the station shut (cell set 0) or open (cell set 1).
    void SetPassable(bool passable);
};

} // namespace Game
