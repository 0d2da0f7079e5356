#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// What is left of a building on a build place. It can only be pulled down:
// outside the demolition mode a click is refused with a three-second notice
// and a touch points at the demolition button. Clearing it counts towards
// the "demolish ruins" goal.
class Ruins : public BuildingObject {
public:
    static constexpr int32_t kGoal = 75;

    Ruins() { Init(); }

    void Init();

    // Points at the demolition button, then the building's touch handling.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // The body, then snow, decorations and ice.
    void Draw(Renderer* renderer) override;
    // Demolition in the demolition mode; otherwise the refusal.
    void DoAction() override;
    // The goal advances once the ruins are gone.
    void OnDemolishFinished() override;
    bool IsWreck() const override { return true; }
};

// The object is ruins: from a building handle, and from a map-object handle.
bool IsRuins(const Handle& building);
bool IsRuinsObject(const Handle& object);

} // namespace Game
