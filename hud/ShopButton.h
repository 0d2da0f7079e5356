#pragma once

#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "gui/FramePiece.h"
#include "objects/Animation.h"

#include <array>
#include <cstdint>

namespace Game {

// A tile of the build shop: one building kind with its name, picture, costs
// and profits, or a locked tile that says from which level it opens. A
// locked tile ignores the pointer.
class ShopButton : public Button {
public:
    ShopButton();

    void Init();
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The nine-piece frame of a look at the tile's rectangle.
    std::array<FramePiece, 9> FramePieces(Animation* corner, Animation* background) const;
    // The locked tile's line: from which level it opens, or that it is shut now.
    WString AvailabilityText() const;
    // The level number as the shop's unlock rule counts it: the bonus levels
    // above 40 count as 10, 20, 30 and 40.
    static int32_t EffectiveLevel(int32_t level);

    HandleOf<Animation> cornerInactive;
    HandleOf<Animation> backgroundInactive;
    HandleOf<Animation> lockImage;
    HandleOf<Animation> cornerNormal;
    HandleOf<Animation> backgroundNormal;
    HandleOf<Animation> cornerSelected;
    HandleOf<Animation> backgroundSelected;
    HandleOf<Animation> frameSelected;
    HandleOf<Animation> druidTextBack;
    // The tile's y as the shop placed it.
    float baseY = 0.0f;
    // The tile moves up while unlocked.
    bool raised = false;
    // The level from which the kind can be bought.
    int32_t availableLevel = 0;
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;

private:
    void DrawUnlocked(Renderer* renderer);
    void DrawLocked(Renderer* renderer);
    void DrawDruidText(Renderer* renderer);
};

} // namespace Game
