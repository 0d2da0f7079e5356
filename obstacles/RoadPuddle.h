#pragma once

#include "obstacles/RoadPit.h"

namespace Game {

class ObjectEditor;

// A puddle on a road, filled like a pit; variant 1 is the small one, 2 the
// medium one, every other the normal one. Every puddle raises dust while
// it is filled.
class RoadPuddle : public RoadPit {
public:
    explicit RoadPuddle(ObjectEditor* type);

    // Picture, row, text and dust of the type's variant; the layer.
    void Init(const ObjectEditor& type);
};

} // namespace Game
