#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"

class Image;

namespace Game {

// The first screen: the maker's and the publisher's logos, each faded in,
// held and faded out, then the start screen. It cannot be skipped.
class SplashScreen : public GameScreen {
public:
    SplashScreen();

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Releases the first logo and takes it off the list.
    void DropFirstLogo();

    // The files of the logos still to show; the first is on the screen.
    Array<String> logos;
    // The first logo's picture, read as it comes on: the later ones are
    // not needed for seconds, and reading them held up the first frame.
    ResourceRef<Image> shown;
    // Seconds spent at full brightness.
    float hold = 0.0f;
    // Brightness of the current logo.
    float fade = 0.0f;

private:
    void Init();
    void ShowFirstLogo();
};

} // namespace Game
