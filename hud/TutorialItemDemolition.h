#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

// The tutorial step that points at the demolition button; a Click tip ends
// with a completed click on the button.
class TutorialItemDemolition : public TutorialItem {
public:
    explicit TutorialItemDemolition(const MetadataNative::TutorialTipFields& record);

    // An Info tip closes on any press; a Click tip passes a press inside the
    // button on and stays open.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // A Click tip closes on a release inside the button, then passes it on.
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    // A demolition already ordered through the button has taught it: the
    // tip stays away.
    bool IsTargetReady() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void BuildWindow() override;

    HandleOf<Animation> buttonHighlight;
    HandleOf<Animation> arrow;

private:
    bool OnButton(const FloatPoint& point) const;
};

} // namespace Game
