#pragma once

#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

// An alchemy tool: usable only while it is the tool of the alchemy's
// current stage. While its job is queued or runs, the stage cannot fail.
class AlchemicTool : public MapObject {
public:
    // Marks the job queued for the alchemy.
    void DoAction() override;
    // The stage may fail again.
    void CancelAction() override;

    // The tool of the current stage.
    bool active = false;
    // 0 boiler, 1 table, 2 altar.
    int32_t stageIndex = 0;
};

} // namespace Game
