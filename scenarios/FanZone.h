#pragma once

#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A place where one spectator of the tic-tac-toe game stands: its variant
// says who (up to 9 a kelvor, above 9 an Indian) and facing which way. Free,
// it blocks nothing (footprint 0); once its fan stands there, footprint 1.
class FanZone : public MapObject {
public:
    static constexpr float kSize = 20.0f;
    static constexpr int32_t kLastKelvorVariant = 9;
    static constexpr int32_t kTakenFootprint = 1;

    // The variants that have a fan: 0, 1, 10 and 11.
    static bool HasVariant(int32_t variant);
    static bool IsIndianVariant(int32_t variant) { return variant > kLastKelvorVariant; }

    explicit FanZone(const ObjectEditor* type);

    void Init(const ObjectEditor* type);
    void UpdateBounds() override;

    bool occupied = false;
    int32_t variant = 0;
};

} // namespace Game
