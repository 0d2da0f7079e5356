#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Dialog.h"
#include "gui/Label.h"

#include <cstdint>

namespace Game {

// The choice of the profile's mode among three boxes that act as radio
// buttons; only ok stores it.
class ModeDialog : public Dialog {
public:
    ModeDialog();
    ~ModeDialog() override = default;

    void Init();
    // Checks the box of the profile's mode.
    void Show() override;
    // Enter is ok, Esc cancel.
    void OnKeyDown(int32_t key, int32_t flags) override;

    // Unchecks the three boxes, then checks the given one.
    void SelectBox(Handle box);
    // A click may not leave the checked box unchecked.
    void KeepChecked(Handle box);
    void Apply(Handle button);
    void OnCancel(Handle button);

    HandleOf<CheckBox> normalBox;
    HandleOf<CheckBox> relaxBox;
    HandleOf<CheckBox> hardcoreBox;
    HandleOf<Label> normalText;
    HandleOf<Label> relaxText;
    HandleOf<Label> hardcoreText;
    HandleOf<Button> okButton;
    HandleOf<Button> cancelButton;

private:
    HandleOf<CheckBox> AddModeBox(const char* key, float y);
    // The mode's name and description beside its box, centred on it.
    HandleOf<Label> AddDescription(const HandleOf<CheckBox>& box, const char* key,
                                   const char* descriptionKey);
};

} // namespace Game
