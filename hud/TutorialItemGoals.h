#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

// The tutorial step that points at the goals panel at the bottom.
class TutorialItemGoals : public TutorialItem {
public:
    explicit TutorialItemGoals(const MetadataNative::TutorialTipFields& record);

    // An Info tip closes on any press, a Click tip on the panel's strip; the
    // press goes no further.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void BuildWindow() override;
    // Centred on the screen above the panel.
    void PlaceWindow(float dt) override;

    HandleOf<Animation> arrow;

private:
    // The top of the goals panel.
    float PanelTop() const;
};

} // namespace Game
