#pragma once

#include "descriptors/ObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// The row of worker icons on the main building: one per worker that belongs
// to it, those waiting inside for a job first, drawn bright, the rest grey.
class WorkersCounter : public GameObject {
public:
    WorkersCounter();

    void Draw(Renderer* renderer) override;

    // Its own, so that the main building can set the counter's depth offset.
    ObjectEditor ownDescriptor;
    HandleOf<Animation> busyIcon;
    HandleOf<Animation> freeIcon;

private:
    void Init();
    // The space between icons for n workers: 100 / n, no wider than the
    // busy icon, at least 10.
    int32_t Spacing(int32_t n) const;
};

} // namespace Game
