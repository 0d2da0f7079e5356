#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/Label.h"

#include <cstdint>

namespace Game {

// The pieces the menu dialogs share.
constexpr int32_t kDialogEnterKey = 13;
constexpr int32_t kDialogEscapeKey = 27;

// A dialog button's handlers act only for an enabled sender.
bool IsEnabledButton(const Handle& button);
// The dialogs' cancel: hides the dialog for an enabled sender.
void HideWhenEnabled(Dialog& dialog, const Handle& button);
// A dialog-template button captioned with the text of key, added to parent.
HandleOf<Button> AddDialogButton(Control& parent, const char* key, const Delegate& onClick);
// The current profile's volumes, then its display mode; the dialog that
// switches the display vanishes at once. Nothing without a profile.
void ApplyCurrentProfileSettings(Dialog& dialog);
// The white title of a dialog in the title font, centred at y; wrapped when
// wrapWidth is above 0.
HandleOf<Label> AddDialogHeader(Control& dialog, const char* key, int32_t wrapWidth, float y);

} // namespace Game
