#pragma once

#include "environment/DecorationWalker.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A butterfly fluttering diagonally about its area; it keeps its heading,
// but for the bounces, for at least a few seconds. Variants 0 to 2 are three
// looks.
class DecorationButterfly : public DecorationWalker {
public:
    explicit DecorationButterfly(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant >= 0 && variant <= 2; }

    // The variant's pictures, faster frame times, the first heading and the
    // walk area.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    // One of the four diagonals, held for 3 to 6 s.
    void PickAction() override;
};

} // namespace Game
