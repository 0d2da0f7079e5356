#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The tutorial step that points at an item button on the shop's current tab;
// it ends with a completed click on the button.
class ShopItemTutorial : public TutorialItem {
public:
    // The item number, counted from 1, is the tip's zone; the button is taken
    // from the page on view now.
    ShopItemTutorial(const MetadataNative::TutorialTipFields& record, int32_t item);
    // The step, or none (logged) when the page on view has no such item.
    static Handle Make(const MetadataNative::TutorialTipFields& record, int32_t item);

    // A press on the button gets through; a release on it closes the step.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    bool IsTargetReady() override;
    void PlaceWindow(float dt) override;

    // One corner and one side of the frame drawn around the target.
    HandleOf<Animation> corner;
    HandleOf<Animation> arrow;
    HandleOf<Animation> border;
    // The rectangle the tip window is laid out against.
    Handle anchor;

private:
    // The button of that number on the page on view; null when there is none.
    static Handle PageButton(int32_t item);
    // The touch lands on the target button.
    bool OnTarget(const FloatPoint& point) const;
    void DrawFrame(Renderer* renderer, const FloatRect& box);
};

} // namespace Game
