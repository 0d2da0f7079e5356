#pragma once

#include "environment/DecorationWalker.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A rabbit hopping about its area, resting or eating. Variant 0 and 1 are
// two looks.
class DecorationRabbit : public DecorationWalker {
public:
    explicit DecorationRabbit(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0 || variant == 1; }

    // Pictures, frame times, the first choice and the walk area.
    void Init(ObjectEditor* type);
};

} // namespace Game
