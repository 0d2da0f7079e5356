/*
 * Asks for a name and creates a profile from it. Open makes the dialog, shows it and focuses the
 * name box; from then on Update enables ok only while IsNewName accepts the text. CreatePlayer
 * relies on that enabled state, then adds the profile, makes it the current one and brings the
 * profile list, the sound and the menu's greeting in line with it.
 */
#include "screens/NewPlayerDialog.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "gamedata/Player.h"
#include "gamedata/SoundVolumes.h"
#include "gui/WidgetStyle.h"
#include "screens/DialogParts.h"
#include "screens/MainMenu.h"
#include "screens/PlayerDialog.h"

namespace Game {

namespace {

constexpr float kNewPlayerWidth = 500.0f;

} // namespace

NewPlayerDialog::NewPlayerDialog(bool noCancel)
{
    Init(noCancel);
}

void NewPlayerDialog::Init(bool noCancel)
{
    x = 262.0f;
    y = 264.0f;
    w = kNewPlayerWidth;
    h = 240.0f;
    AddDialogHeader(*this, "new profile header", static_cast<int32_t>(kNewPlayerWidth) - 80, 20.0f);
    nameBox = New<TextBox>();
    nameBox->x = 75.0f;
    nameBox->y = 90.0f;
    nameBox->w = 350.0f;
    nameBox->h = 40.0f;
    // Keys typed into the focused name box are passed on to the dialog, so Enter and Esc work
    // while typing.
    nameBox->keyDelegate = KeyDelegate(ownIndex, &NewPlayerDialog::OnKeyDown);
    children.Add(nameBox);
    okButton =
        AddDialogButton(*this, "button ok", Delegate(ownIndex, &NewPlayerDialog::CreatePlayer));
    // Alone, ok is centred: a width of 120 puts it at 190. With a cancel button beside it, it goes
    // to the left.
    okButton->x = noCancel ? Snap((kNewPlayerWidth - okButton->w) / 2) : 40.0f;
    // Both buttons end at 220, which leaves 20 below them.
    okButton->y = Snap(220.0f - okButton->h);
    if (!noCancel) {
        cancelButton =
            AddDialogButton(*this, "button cancel", Delegate(ownIndex, &NewPlayerDialog::OnCancel));
        cancelButton->x = Snap(460.0f - cancelButton->w);
        cancelButton->y = Snap(220.0f - cancelButton->h);
    }
    modal = true;
}

HandleOf<NewPlayerDialog> NewPlayerDialog::Open(bool noCancel, int32_t layer)
{
    HandleOf<NewPlayerDialog> dialog = New<NewPlayerDialog>(noCancel);
    dialog->layer = layer;
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
    gGame->focus = dialog->nameBox;
    return dialog;
}

bool NewPlayerDialog::IsNewName(const WString& name)
{
    // The empty test comes first because the first and last characters are read below. "Hero"
    // passes if unused; "_Hero" and "Hero " do not.
    if (name.IsEmpty() || PlayerDialog::IndexOfProfile(name) >= 0) {
        return false;
    }
    const char16_t first = name[0];
    return first != u' ' && first != u'_' && name[name.Length() - 1] != u' ';
}

void NewPlayerDialog::Update(float dt)
{
    Dialog::Update(dt);
    FollowName();
}

void NewPlayerDialog::FollowName()
{
    okButton->enabled = IsNewName(nameBox->GetText());
}

void NewPlayerDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == kDialogEnterKey) {
        FollowName();
        CreatePlayer(okButton);
    } else if (key == kDialogEscapeKey && cancelButton) {
        OnCancel(cancelButton);
    }
}

void NewPlayerDialog::CreatePlayer(Handle button)
{
    // The name is not tested again here; the button's enabled state stands for that test.
    if (!IsEnabledButton(button)) {
        return;
    }
    const WString name = nameBox->GetText();
    HandleOf<Player> player = NewPlayer();
    player->Name = name;
    gGame->players.Add(player);
    if (auto* menu = ObjectAs<MainMenu>(gGame->currentScreen)) {
        // The list gets its new row only if the main menu is the current screen and has a profiles
        // dialog.
        if (auto* profiles = ObjectAs<PlayerDialog>(menu->profilesDialog)) {
            profiles->AddProfileItem(name);
        }
    }
    gGame->currentPlayer = player;
    // The new profile takes over the screen mode in use, whereas its own volumes are applied to
    // the sound.
    player->FullScreen = gVideoMode.fullScreen;
    ApplyMusicVolume(player->MusicVolume);
    ApplyEffectsVolume(player->EffectsVolume);
    if (MainMenu* menu = MainMenu::Current()) {
        menu->SetGreeting(name);
    }
    Hide();
}

void NewPlayerDialog::OnCancel(Handle button)
{
    HideWhenEnabled(*this, button);
}

} // namespace Game
