#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/Label.h"

#include <cstdint>

namespace Game {

// The yes/no question: a modal 400 x 200 dialog in the middle of the screen
// with the wrapped message and two buttons. An answer (click, Enter or Esc)
// runs the caller's delegate, then hides the box, which leaves its screen
// once it has faded out.
class MessageBox : public Dialog {
public:
    explicit MessageBox(const WString& text);

    void Init(const WString& text);
    // Nothing when the pressed button is disabled.
    void OnYes(Handle button);
    void OnNo(Handle button);

    // Enter answers yes, Esc no.
    void OnKeyDown(int32_t key, int32_t flags) override;
    // Flags itself for removal while hidden at fade 0.
    void Update(float dt) override;

    HandleOf<Button> yesButton;
    HandleOf<Button> noButton;
    HandleOf<Label> label;
    WString message;
    Delegate onYes;
    Delegate onNo;

private:
    HandleOf<Button> AddButton(const char* key, void (MessageBox::*answer)(Handle));
    void Answer(const Handle& button, const Delegate& answer);
};

} // namespace Game
