// STAND-IN until the level-end sequence is built: its phases run on their
// timers (the caption with fireworks after 2 s, the result window 2 s later;
// the failure variant opens its window at once); the silencing of the level,
// the music, the closing of tips and the bonus bar, and the ending scenarios
// with their gathering settlers, ships and gates are missing.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// What happens on a level screen between the win (or the loss) and the
// result window.
class LevelCompletedManager : public GameObject {
public:
    explicit LevelCompletedManager(bool failedVariant);

    // Does nothing after its first call.
    void Start();
    void NextPhase();
    void Update(float dt) override;

    // Released in the reverse of this order.
    Handle dialog;
    Handle label;
    Array<Handle> list;
    bool failed = false;
    bool started = false;
    int32_t phase = -1;
    int32_t workersPending = 99;
    float phaseTimer = 0.0f;

private:
    void ShowLabel();
    void ShowDialog();
    // About one every 0.1 s while the caption shows.
    void LaunchFireworks(float dt);
};

} // namespace Game
