#pragma once

#include "flow/GameScreen.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// A comic between chapters: a keyframe animation played to its end, with a
// "next" button that jumps to its following sequence and a "skip" button.
// It asks for its next screen exactly once.
class Commix : public GameScreen {
public:
    Commix(const String& file, int32_t next);

    void OnNextAnimation(Handle sender);
    void OnSkip(Handle sender);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    float elapsed = 0.0f;
    // The play track drawn, -1 for none.
    int32_t track = -1;
    String path;
    bool switched = false;
    bool skipped = false;
    int32_t nextCode = 0;
    EngineRef<KeyframeAnimation> animation;
    // The side bands beyond the comic's 1024 points.
    HandleOf<Animation> frame;

private:
    void Init(const String& file, int32_t next);
    Handle AddComicButton(const char* caption, void (Commix::*handler)(Handle), float y);
};

} // namespace Game
