#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// A heap of debris on the arena (variants 1 to 3): grass over woods over
// stones, cleared by one crew in three phases. It takes clicks only once the
// goals before its own are done and while its own is not. Each phase fades
// one layer out and opens part of the walk grid; between phases the crew
// regroups at the next set of work points (n each, n = the row's people),
// and nobody starts the next phase before the whole crew has come.
class ArenaTrash : public MapObject {
public:
    static constexpr int32_t kCleanArenaGoal = 95;

    explicit ArenaTrash(ObjectEditor* type);
    ~ArenaTrash() override;

    static bool HasVariant(int32_t variant);

    // Row, text, pictures and dust of the variant; goal, blocking.
    void Init(ObjectEditor* type);
    // The dust at the middle; whether it takes clicks; the map object's frame.
    void Update(float dt) override;
    // The union of the three layers' frames at the placement.
    void UpdateBounds() override;
    // Grass, woods, then stones, each with its own alpha.
    void Draw(Renderer* renderer) override;
    // The crew's three phases: "action" on the grass, "axe" on the woods,
    // "pick" on the stones, a third of the row's time each.
    void DoAction() override;

    void OnGrassProgress(Handle step);
    void OnGrassCleared(Handle step);
    void OnWoodsProgress(Handle step);
    void OnWoodsCleared(Handle step);
    void OnStonesProgress(Handle step);
    void OnStonesCleared(Handle step);
    // The start of a worker's walk between phases: held until the whole crew
    // has got there.
    void WaitForCrew(Handle step);

    HandleOf<Animation> grassImage;
    HandleOf<Animation> woodsImage;
    HandleOf<Animation> stonesImage;
    float grassAlpha = 1.0f;
    float stonesAlpha = 1.0f;
    float woodsAlpha = 1.0f;
    Array<Handle> waitingCrew;
    Array<HandleOf<ParticlesObject>> woodsDust;
    Array<HandleOf<ParticlesObject>> stonesDust;

private:
    // The crew's size: the row's people.
    int32_t CrewSize() const;
    // The blocking area of the phase reached, the walk grid refreshed.
    void OpenArea(int32_t area);
};

} // namespace Game
