#pragma once

#include "framework/core/HandleOf.h"
#include "scenarios/AlchemicTool.h"

namespace Game {

class Animation;

// The second alchemy tool: a table whose steam tube bubbles and sounds
// while druids work at it, and whose silver lights up.
class AlchemicTable : public AlchemicTool {
public:
    AlchemicTable();
    ~AlchemicTable() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void OnDigStarted(Handle step);
    void OnCastFinished(Handle step);

    HandleOf<Animation> baseImage;
    HandleOf<Animation> silverImage;
    HandleOf<Animation> steamTube;
    float silverAlpha = 0.0f;

private:
    // While the work runs, and after it until the tube rests on its first
    // or last frame.
    void AdvanceSteamTube(float dt);
};

} // namespace Game
