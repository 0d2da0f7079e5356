#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/TextBox.h"

#include <cstdint>

namespace Game {

// The name of a new profile. Without a cancel button (the first profile of
// the game) the player cannot leave it without creating one.
class NewPlayerDialog : public Dialog {
public:
    explicit NewPlayerDialog(bool noCancel);
    ~NewPlayerDialog() override = default;

    void Init(bool noCancel);
    // Made, put on the current screen at layer, shown, with the keyboard
    // focus in its name box.
    static HandleOf<NewPlayerDialog> Open(bool noCancel, int32_t layer);
    // Whether a name may become a new profile's: not empty, unused (exactly),
    // not starting with a space or '_', not ending with a space.
    static bool IsNewName(const WString& name);

    // Ok follows the name every frame.
    void Update(float dt) override;
    // Enter creates; Esc cancels when there is a cancel button.
    void OnKeyDown(int32_t key, int32_t flags) override;
    // Ok enabled for the name as it stands, so that an Enter typed in the
    // same frame as the name is not lost.
    void FollowName();

    void CreatePlayer(Handle button);
    void OnCancel(Handle button);

    HandleOf<Button> okButton;
    // Empty without a cancel button.
    HandleOf<Button> cancelButton;
    HandleOf<TextBox> nameBox;
};

} // namespace Game
