#pragma once

#include "npcs/NPC.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A person standing about as scenery: one looping animation from a random
// phase, no talk, no pointer, no work.
class DecorationNPC : public NPC {
public:
    DecorationNPC() = default;
    explicit DecorationNPC(ObjectEditor* type);

    // Whether the variant has a look.
    static bool HasVariant(int32_t variant);

    // The variant's animation (the Indians swing back and forth), inert,
    // from a random phase.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

protected:
    // Out of the pointer's and the demolition's way for good.
    void MakeInert();
    // Up to one forward pass on, so that people of one look move apart.
    void RandomStart();
};

} // namespace Game
