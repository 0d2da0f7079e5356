// STAND-IN until the game controller exists: the fields and calls the frame and input routing use.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"

#include <cstdint>

class Renderer;

namespace Game {

// The controller: the one game object that lives for the whole run.
class Game : public __BaseClass__ {
public:
    Game();

    // Reads the settings and translation sheets.
    void LoadSettings();
    // The start-up: display and sound settings, cursor, developer words and
    // the first screen.
    void Init();

    // One fixed update step.
    void Update(float dt);
    void Draw(Renderer* renderer);
    // A key press; ignored while a screen transition runs.
    void OnKeyDown(int32_t key, int32_t flags);
    // A registered typed word was completed.
    void OnTypedCode(const String& word);
    void OnVideoModeChanged(bool fullScreen);

    // The object that receives key presses and typed characters.
    Handle focus;
    Handle currentScreen;
    Handle previousScreen;
    // -1 while no screen transition runs, 0 to 1 during one.
    float fade = -1.0f;
};

} // namespace Game
