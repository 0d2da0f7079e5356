#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "gui/ProgressBar.h"

#include <cstdint>

namespace Game {

// The title screen: its loading bar fills in five seconds while the large
// pictures are read into the controller's keeping; then a click or a key
// leads to the main menu.
class StartScreen : public GameScreen {
public:
    StartScreen();

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    // The base's numbered first picture, else the base's own picture, joins
    // the loading list when it exists.
    void AddLoadingImage(const String& base);
    // The bar is full: a click or a key may lead on.
    bool Ready() const;

    // Entries of the loading list read so far.
    int32_t loaded = 0;
    Array<String> loadingList;
    HandleOf<ProgressBar> bar;
    // Share of the five-second load that has passed.
    float progress = 0.0f;

private:
    void Init();
    void LoadUpTo(int32_t target);
};

} // namespace Game
