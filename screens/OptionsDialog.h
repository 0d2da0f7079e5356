#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Dialog.h"
#include "gui/Slider.h"

#include <cstdint>

namespace Game {

class Player;

// The profile's volumes, display mode, worker voices and tips. Sliders act
// on the sound at once and the full-screen box on the display at once; only
// ok stores the rest in the profile.
class OptionsDialog : public Dialog {
public:
    OptionsDialog();
    ~OptionsDialog() override = default;

    void Init();
    // The controls take the current profile's values.
    void Show() override;
    // Enter is ok, Esc cancel.
    void OnKeyDown(int32_t key, int32_t flags) override;

    void OnEffectsVolume(Handle slider);
    void OnMusicVolume(Handle slider);
    void OnFullScreen(Handle box);
    void OnOk(Handle button);
    void OnCancel(Handle button);
    // The voices box's toggle and the tips box's check: nothing.
    void OnBoxIgnored(Handle box);

    HandleOf<CheckBox> fullScreenBox;
    HandleOf<CheckBox> tipsBox;
    HandleOf<Slider> effectsSlider;
    HandleOf<Slider> musicSlider;
    HandleOf<Button> okButton;
    HandleOf<Button> cancelButton;
    HandleOf<CheckBox> voicesBox;

private:
    // A slider with its caption left of it at y; the next row's y.
    float AddSliderRow(HandleOf<Slider>& slider, float value, const char* key, float y,
                       void (OptionsDialog::*onChange)(Handle));
    HandleOf<CheckBox> AddBox(bool checked, const char* key, float y);
    static Player* CurrentPlayer();
};

} // namespace Game
