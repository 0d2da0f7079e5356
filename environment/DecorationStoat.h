#pragma once

#include "environment/DecorationWalker.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A stoat darting about its area, resting now and then.
class DecorationStoat : public DecorationWalker {
public:
    explicit DecorationStoat(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0; }

    // Pictures, frame times, the first choice and the walk area.
    void Init(ObjectEditor* type);
};

} // namespace Game
