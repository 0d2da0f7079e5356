#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/AnimatedButton.h"
#include "gui/Dialog.h"
#include "objects/Animation.h"

#include <array>
#include <cstdint>

namespace Game {

// The modal menu of a running level: go on, play the level again, the
// options, or back to the chapter map. While shown the level and its sounds
// stand still; restarting and leaving ask first.
class PauseMenu : public Dialog {
public:
    PauseMenu();

    // The buttons, top to bottom, and the logo; hidden, modal, layer 760.
    void Init();
    // Both pause and resume the level and its sounds.
    void Show() override;
    void Hide() override;
    // Escape closes the menu; every other key is ignored.
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Draw(Renderer* renderer) override;
    // A question or the options dialog is open over the menu.
    bool IsChildDialogOpen() const;

    void OnContinue(Handle sender);
    void OnRestart(Handle sender);
    void OnOptions(Handle sender);
    void OnMap(Handle sender);
    void OnRestartConfirmed(Handle sender);
    void OnMapConfirmed(Handle sender);

    // The dim's alpha at a fade: the eased and the plain half fade together.
    static int32_t DimAlpha(float fade);

    HandleOf<AnimatedButton> continueButton;
    HandleOf<AnimatedButton> restartButton;
    HandleOf<AnimatedButton> optionsButton;
    HandleOf<AnimatedButton> mapButton;
    // Made on the first click on the options button, then reused.
    Handle optionsDialog;
    HandleOf<Animation> logo;

private:
    std::array<AnimatedButton*, 4> Buttons() const;
    // The buttons appear (or go) top to bottom, each after its delay.
    void StartButtons(bool showing) const;
    // The level's pause and the sound scene's hold, set or cleared; a talk
    // open under the menu keeps both when it closes.
    static void PauseLevel(bool paused);
    void Ask(const char* key, void (PauseMenu::*onYes)(Handle));
};

} // namespace Game
