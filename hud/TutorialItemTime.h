#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

class TimePanel;

// The tutorial step that points at the time panel; in relax, where the
// panel shows nothing, it passes at once.
class TutorialItemTime : public TutorialItem {
public:
    explicit TutorialItemTime(const MetadataNative::TutorialTipFields& record);

    // An Info tip closes on any press, a Click tip while the panel is
    // hovered; the press goes no further.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void BuildWindow() override;
    void PlaceWindow(float dt) override;

    HandleOf<Animation> barHighlight;
    HandleOf<Animation> arrow;
    float arrowAlpha = 1.0f;

private:
    TimePanel* Panel() const;
};

} // namespace Game
