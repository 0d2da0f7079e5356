#pragma once

#include "environment/Particle.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "gui/Dialog.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The result window of a lost level over a dimmed screen: it drops in and
// offers the chapter map and Restart.
class LevelFailedDialog : public Dialog {
public:
    LevelFailedDialog();

    void Init();
    void OnMenu(Handle button);
    void OnRestart(Handle button);

    // Enter restarts the level.
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Both hold the level's timers while shown.
    void Show() override;
    void Hide() override;
    void DrawBackground(Renderer* renderer) override;

    HandleOf<Animation> separator;
    bool landed = false;
    Particle drop;
    FloatPoint separatorPosition;
};

} // namespace Game
