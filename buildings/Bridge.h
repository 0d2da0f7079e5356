#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Bridge.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

namespace Game {

class GameObjectEditor;
class ObjectEditor;
class ObjectSelection;
class ParticlesObject;
struct BridgeFamily;
struct BridgeLook;

// A crossing piece that a level hands over broken and workers repair once:
// bridges, decks, stairs, fences and the ship place. The kind number of its
// type picks looks, cost row, tooltip and goal from the bridge catalogue.
// While broken or burning it blocks its cells; the repair cross-fades to the
// repaired look, opens the cells, counts towards the goal once, and the
// lights of the bridge kinds fade in after the dust. Wooden and long bridges
// and some stairs catch fire; a burning piece is put out and rebuilt by a
// second job.
class Bridge : public MapObject {
public:
    Bridge(ObjectEditor* type, GameObjectEditor* instance);

    void Init(ObjectEditor* type, GameObjectEditor* instance);

    // The stair ring points back at its owner: the link goes with the screen.
    void Unlink() override;
    // The stair ring joins the screen, the fire effects the level.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The stair ring follows the own ring; the lights fade.
    void Update(float dt) override;
    // The repaired look's frame at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DrawLight(Renderer* renderer) override;
    // Orders the repair.
    void DoAction() override;
    // Orders the extinguishing and the rebuild.
    void DoBurningAction() override;
    // A burning piece blocks its cells and takes a click again.
    void Ignite() override;
    void UpdateFire(float dt) override;
    void DrawFire(Renderer* renderer) override;
    float GetFireIntensity() override;

    // The build step's callbacks.
    void OnRepairStart(Handle step);
    void OnRepairProgress(Handle step);
    void OnRepairDone(Handle step);
    // The end of the water step: the fire is out and the cells open.
    void OnExtinguished(Handle step);

    HandleOf<Animation> repairedLook;
    HandleOf<Animation> brokenLook;
    // Stairs with settings only.
    HandleOf<ObjectSelection> stairRing;
    // None for kinds without a dust descriptor.
    HandleOf<ParticlesObject> buildDust;
    // 0 broken, 1 repaired; follows the build step.
    float repairLevel = 0.0f;
    HandleOf<Metadata::Bridge> bridgeSettings;
    float lightLevel = 0.0f;
    HandleOf<Metadata::StairSettings> stairSettings;
    HandleOf<Animation> burningRepairedLook;
    HandleOf<Animation> burningBrokenLook;
    // Runs while the fire intensity is above 0.
    HandleOf<ParticlesObject> firstFire;
    // Runs while the glow is above 0.
    HandleOf<ParticlesObject> secondFire;
    HandleOf<Animation> snowLook;

private:
    void CreateLooks(const BridgeLook& look, const BridgeFamily& family);
    void TakeFamily(const BridgeFamily& family);
    // The piece passes or blocks, with the walk grid worked out again.
    void SetPassable(bool passable);
    // The stair ring with the current screen, the fire effects with the level.
    void ForEachChild(void (*action)(const Handle& owner, const Handle& child));
    void FollowOwnRing();
    void ReportRepair();
    FloatPoint PlacedPosition() const;
    // Broken, repaired and snow looks at the repair level, faded by the factor.
    void DrawBody(Renderer* renderer, float fade);
    void DrawBurnt(Renderer* renderer);
    void DrawFireEffects(Renderer* renderer);
};

} // namespace Game
