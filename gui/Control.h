// STAND-IN until the controls are built: screen space and the off-screen
// exemption of pointer picking.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// Base of every widget; drawn in screen space, not through the camera.
class Control : public GameObject {
public:
    bool IsInCameraSpace() override { return false; }
};

} // namespace Game
