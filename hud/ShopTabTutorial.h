#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The tutorial step that points at a tab of the build shop. It brings the
// tab's page into view as it fades in and lets through only a press on the
// tab, which ends it.
class ShopTabTutorial : public TutorialItem {
public:
    // Tabs 1 to 3 are houses, resources and druids; any other number houses.
    ShopTabTutorial(const MetadataNative::TutorialTipFields& record, int32_t tab);

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint&) override {}
    // Shown once the shop has fully faded in; held while the shop is closed.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    bool IsTargetReady() override;
    void PlaceWindow(float dt) override;

    // Laid under the target tab.
    HandleOf<Animation> tabShadow;
    HandleOf<Animation> arrow;
    // The rectangle the tip window is laid out against.
    Handle anchor;

private:
    // The touch lands on the target tab's header.
    bool OnTarget(const FloatPoint& point) const;
};

} // namespace Game
