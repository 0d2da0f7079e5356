#pragma once

#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "npcs/DecorationNPC.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A worker as scenery: he waits one cycle, then hammers for 5 to 8 s of
// whole cycles, a hammer stroke each, and waits again.
class DecorationNPCBuilder : public DecorationNPC {
public:
    explicit DecorationNPCBuilder(ObjectEditor* type);
    ~DecorationNPCBuilder() override;

    // Variant 0 faces north-west, any other east.
    static bool HasVariant(int32_t) { return true; }

    // Pictures, the hammer, inert, waiting from a random phase.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    // Waiting and building swap at a cycle end once the build time is out.
    void NextPhase();

    HandleOf<Animation> waitAnimation;
    HandleOf<Animation> buildAnimation;
    ResourceRef<SoundSample> hammerSound;
    // Seconds of building left.
    float buildTime = 0.0f;

    // The stroke's share of the effects volume.
    static constexpr float kQuietestHammer = 0.1f;
    static constexpr float kLoudestHammer = 0.3f;
    // The frame that strikes.
    static constexpr int32_t kHammerFrame = 4;

private:
    void Hammer();
};

} // namespace Game
