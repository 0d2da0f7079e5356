#pragma once

#include "environment/DecorationWalker.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A frog hopping about its area in five headings and their mirrors,
// resting or eating; one look whatever the variant.
class DecorationFrog : public DecorationWalker {
public:
    explicit DecorationFrog(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return true; }

    // Pictures, frame times, the first choice and the walk area.
    void Init(ObjectEditor* type);
};

} // namespace Game
