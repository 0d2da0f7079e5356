#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

class Bonus;

// The tutorial step that points at a bonus: it waits until the bonus is
// available, dims the screen around the bonus's button under a glowing ring,
// shows the tip and lets the player's click through to the button. A target
// that is not a bonus leaves the step inert.
class BonusTutorial : public TutorialItem {
public:
    BonusTutorial(const MetadataNative::TutorialTipFields& record, Handle bonus);

    void Init(const MetadataNative::TutorialTipFields& record, Handle bonus);

    // An info tip closes on any press; otherwise a press on the button
    // reaches it.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // A release or double tap on the button reaches it and closes the step.
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point) override;
    // Reports itself finished once, when it first stops showing.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Only an "object available" tip waits for the bonus to become available.
    bool IsTargetReady() override;
    void BuildWindow() override;
    void PlaceWindow(float dt) override;

    HandleOf<Animation> tutorImage;

private:
    Bonus* TargetBonus() const;
    // The bonus's button is the current screen's hovered object.
    bool ButtonHovered(const Bonus& bonus) const;
    bool KeepsShowing(const Bonus& bonus) const;
    void SetReadyEffectLayer(const Bonus& bonus, int32_t depth);
};

} // namespace Game
