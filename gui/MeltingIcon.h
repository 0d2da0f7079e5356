#pragma once

#include "gui/InfoIcon.h"

namespace Game {

// The melting-ice sign over a frozen building: it pulses, faster and deeper
// as the ice melts. Its size stays 0 by 0, so it never takes pointer events;
// the building drives it directly.
class MeltingIcon : public InfoIcon {
public:
    MeltingIcon();

    // The image, without the size and state of SetImage.
    void Init();
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The pulse angle in radians.
    float phase = 0.0f;
    // 1 minus the building's frozen share, written by it every frame.
    float meltLevel = 0.0f;
};

} // namespace Game
