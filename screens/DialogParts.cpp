/*
 * Builds the buttons and titles the menu dialogs share, and holds their common cancel and settings
 * steps. The builders add each widget to its parent and return it, so a button's position is left
 * to the caller. The settings step reads the profile that gGame holds as current.
 */
#include "screens/DialogParts.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "gamedata/Player.h"
#include "gamedata/SoundVolumes.h"
#include "gui/WidgetStyle.h"

namespace Game {

bool IsEnabledButton(const Handle& button)
{
    // A sender that does not resolve to a Button counts as disabled.
    const auto* sender = ObjectAs<Button>(button);
    return sender != nullptr && sender->enabled;
}

void HideWhenEnabled(Dialog& dialog, const Handle& button)
{
    if (IsEnabledButton(button)) {
        dialog.Hide();
    }
}

HandleOf<Button> AddDialogButton(Control& parent, const char* key, const Delegate& onClick)
{
    HandleOf<Button> button = Button::CreateDialogButton();
    button->caption = LocalText(key);
    button->onClick = onClick;
    parent.children.Add(button);
    return button;
}

void ApplyCurrentProfileSettings(Dialog& dialog)
{
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    if (player == nullptr) {
        return;
    }
    ApplyMusicVolume(player->MusicVolume);
    ApplyEffectsVolume(player->EffectsVolume);
    // Only a mode that differs from the running one touches the fade or the display.
    if (player->FullScreen != gVideoMode.fullScreen) {
        dialog.fade = 0.0f;
        SetFullscreen(player->FullScreen);
    }
}

HandleOf<Label> AddDialogHeader(Control& dialog, const char* key, int32_t wrapWidth, float y)
{
    HandleOf<Label> header =
        New<Label>(LocalText(key), FontNamed("Data\\Fonts\\georgia.font"), Color::White);
    if (wrapWidth > 0) {
        header->SetText(header->text, wrapWidth);
    }
    // Centred after any wrapping, because that can change the width.
    header->x = Snap((dialog.w - header->w) / 2);
    header->y = y;
    dialog.children.Add(header);
    return header;
}

} // namespace Game
