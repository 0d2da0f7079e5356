#pragma once

#include "framework/core/String.h"
#include "metadata/Metadata.h"
#include "objects/ObjectsInfo.h"

#include <cstdint>

namespace Game {

// A family has no level goal.
constexpr int32_t kNoBridgeGoal = -1;

// What every bridge kind of one range of kind numbers shares.
struct BridgeFamily {
    ObjectInfo ObjectsInfo::*costRow;
    const char* textKey;
    // kNoBridgeGoal for none.
    int32_t goal;
    bool bigRing;
    // Stairs show a second, shifted ring in place of a big own ring.
    bool stair;
    // Where the burnable kinds of the family switch to while on fire; null
    // for families that never burn.
    ObjectInfo ObjectsInfo::*burningRow;
    const char* burningTextKey;
};

using BridgeSettingsField = MetadataNative::Bridge MetadataNative::BridgesFields::*;
using StairSettingsField = MetadataNative::StairSettings MetadataNative::OtherSettingsFields::*;

// The pictures, effects and settings of one kind. An empty name is none.
struct BridgeLook {
    String repaired;
    String broken;
    String snow;
    // The descriptor the repair dust is bound to.
    String dust;
    BridgeSettingsField bridgeSettings = nullptr;
    StairSettingsField stairSettings = nullptr;
    // Both the repaired and the broken look are drawn mirrored in x.
    bool mirrored = false;
    bool burnable = false;
    String burningRepaired;
    String burningBroken;
    // The descriptors of the two fire effects.
    String firstFire;
    String secondFire;
};

// The family of the range the kind falls in; every kind has one.
const BridgeFamily& BridgeFamilyOf(int32_t kind);
// The kind's row; a kind without one gets the plain deck look, with no dust,
// settings or fire.
BridgeLook BridgeLookOf(int32_t kind);

} // namespace Game
