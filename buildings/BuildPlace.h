#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "metadata/native/ObjectSettings.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class AnimationObject;
class ArrowIcon;
class GameObjectEditor;
class ObjectEditor;

// A plot where a building stands or may be built. Its placement may name a
// building that stands there from the level start; a click on an empty,
// reachable plot opens the build shop for it, and a purchase comes back
// through Build. The level's link pass tells it whether it is free.
class BuildPlace : public MapObject {
public:
    // The "Building" values: none, the first of each run of kinds, the last.
    static constexpr int32_t kLastBuildingValue = 28;

    // Without a placement nothing stands on it and it stays where it is put.
    explicit BuildPlace(ObjectEditor* type = nullptr, GameObjectEditor* instance = nullptr);

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    // False, changing nothing, unless the level can pay the building and
    // has the people; else the building stands here and its job is queued.
    bool Build(Handle building);
    void Place(Handle building);
    // False dims the place to half at once; true brings it back at 1 per
    // second and, on an empty place that was unavailable, shows the arrow.
    void SetAvailable(bool value);
    // Available and fully shown.
    bool IsAvailable() const { return available && fade == 1.0f; }
    static bool IsAvailable(const Handle& place);

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void ExplainRefusal() override;

    // Not owned; null without game metadata.
    MetadataNative::BuildPlaceSettings* settings = nullptr;
    HandleOf<AnimationObject> sign;
    HandleOf<Animation> ground;
    HandleOf<Animation> stone;
    HandleOf<Animation> snowLook;
    HandleOf<ArrowIcon> hintArrow;
    bool empty = true;
    // The building's broken flag when it was placed.
    bool placedBroken = false;
    bool available = true;
    bool signShown = true;
    float signAlpha = 1.0f;
    float fade = 1.0f;
    float festiveFactor = 0.0f;

private:
    // The building a placement names; the empty handle for none.
    static Handle NewPlacedBuilding(int32_t value);
    void PutPrebuilt(Handle building, bool broken);
    FloatPoint PlacementPoint() const;
    FloatPoint ArrowPoint() const;
};

} // namespace Game
