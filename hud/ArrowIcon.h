#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// The bobbing tutorial arrow over a map object: once shown it waits its
// delay, fades in, stays until three seconds have passed and fades out.
// Completing all goals hides it.
class ArrowIcon : public GameObject {
public:
    // The arrow's picture; a missing one is a ProgramError.
    ArrowIcon();

    void Init();
    // Nothing while already shown.
    void Show(float wait, const FloatPoint& point);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> image;
    // From Show until it has faded out.
    bool shown = false;
    float alpha = 0.0f;
    // Seconds before the fade-in.
    float delay = 0.0f;
    // Seconds since the fade-in began; also drives the bob.
    float time = 0.0f;

protected:
    // The bob: 10 points at 3 radians per second.
    float Bob() const;
};

} // namespace Game
