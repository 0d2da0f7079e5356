#pragma once

#include "environment/DecorationWalker.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A hedgehog trundling about its area, resting now and then.
class DecorationHedgehog : public DecorationWalker {
public:
    explicit DecorationHedgehog(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0; }

    // Pictures, frame times, the first choice and the walk area.
    void Init(ObjectEditor* type);
};

} // namespace Game
