/*
 * Lets the player pick relax, normal or hardcore and stores the choice in the current profile.
 * Init builds three check boxes with descriptions, and SelectBox and KeepChecked together make
 * them behave as one group with a single checked box. Show loads the profile's mode into the
 * boxes, and the boxes alone hold the choice until Apply writes it back, saves and hides the
 * dialog.
 */
#include "screens/ModeDialog.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gui/WidgetStyle.h"
#include "screens/DialogParts.h"
#include "screens/MainMenu.h"

namespace Game {

namespace {

constexpr float kModeRowStep = 50.0f;
constexpr int32_t kModeTextWrap = 400;

} // namespace

ModeDialog::ModeDialog()
{
    Init();
}

void ModeDialog::Init()
{
    x = 212.0f;
    y = 234.0f;
    w = 600.0f;
    h = 300.0f;
    // The order matters: each box is placed from the one before it, and the descriptions use
    // relaxBox's width. The boxes land at 50, 100 and 150, the buttons at 225.
    relaxBox = AddModeBox("mode relax", 50.0f);
    relaxText = AddDescription(relaxBox, "mode relax", "description relax mode");
    normalBox = AddModeBox("mode normal", relaxBox->y + kModeRowStep);
    normalText = AddDescription(normalBox, "mode normal", "description normal mode");
    hardcoreBox = AddModeBox("mode hardcore", normalBox->y + kModeRowStep);
    hardcoreText = AddDescription(hardcoreBox, "mode hardcore", "description hardcore mode");
    const float buttonsY = hardcoreBox->y + 75.0f;
    okButton = AddDialogButton(*this, "button ok", Delegate(ownIndex, &ModeDialog::Apply));
    okButton->x = 50.0f;
    okButton->y = buttonsY;
    cancelButton =
        AddDialogButton(*this, "button cancel", Delegate(ownIndex, &ModeDialog::OnCancel));
    // Puts the right edge at 550, as far from the 600 wide dialog's edge as the ok button on the
    // left.
    cancelButton->x = 550.0f - cancelButton->w;
    cancelButton->y = buttonsY;
    modal = true;
    // Gives the group a checked box even when there is no profile to read a mode from.
    SelectBox(relaxBox);
}

HandleOf<CheckBox> ModeDialog::AddModeBox(const char* key, float y)
{
    HandleOf<CheckBox> box =
        New<CheckBox>(String("data\\images\\gui\\checkBox\\big"), false, WString(), 4.0f);
    box->SetText(LocalText(key));
    // The two delegates split the work: onChecked clears the other boxes, onToggled restores a
    // check that a click took away.
    box->onChecked = Delegate(ownIndex, &ModeDialog::SelectBox);
    box->onToggled = Delegate(ownIndex, &ModeDialog::KeepChecked);
    box->x = 50.0f;
    box->y = y;
    children.Add(box);
    return box;
}

HandleOf<Label> ModeDialog::AddDescription(const HandleOf<CheckBox>& box, const char* key,
                                           const char* descriptionKey)
{
    HandleOf<Label> label = New<Label>(WString(u" "), Color::Black);
    label->SetText(LocalText(key) + WString(u" ") + LocalText(descriptionKey), kModeTextWrap);
    // Every label uses relaxBox's width, so the descriptions start in one column.
    label->x = relaxBox->w + 100.0f;
    label->y = box->y + (box->h - label->h) / 2;
    children.Add(label);
    return label;
}

void ModeDialog::Show()
{
    Dialog::Show();
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    if (player == nullptr) {
        return;
    }
    // The mode is the index into this array, so its order has to match the values of Player's
    // modes.
    const HandleOf<CheckBox> boxes[] = {relaxBox, normalBox, hardcoreBox};
    // A mode out of range leaves the boxes as they were.
    if (player->SelectedMode >= 0 && player->SelectedMode < Player::ModeCount) {
        SelectBox(boxes[player->SelectedMode]);
    }
}

void ModeDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == kDialogEnterKey) {
        // The key passes the button itself, so Apply's test for an enabled button holds for the
        // keyboard too.
        Apply(okButton);
    } else if (key == kDialogEscapeKey) {
        OnCancel(cancelButton);
    }
}

void ModeDialog::SelectBox(Handle box)
{
    for (const HandleOf<CheckBox>& each : {relaxBox, normalBox, hardcoreBox}) {
        each->isChecked = false;
    }
    ObjectAs<CheckBox>(box)->isChecked = true;
}

void ModeDialog::KeepChecked(Handle box)
{
    auto* clicked = ObjectAs<CheckBox>(box);
    if (!clicked->isChecked) {
        clicked->isChecked = true;
    }
}

void ModeDialog::Apply(Handle button)
{
    if (!IsEnabledButton(button)) {
        return;
    }
    // Without a profile no mode is stored, but the menu refresh, the save and the hiding still
    // follow.
    if (auto* player = ObjectAs<Player>(gGame->currentPlayer)) {
        if (relaxBox->isChecked) {
            player->SelectedMode = Player::Relax;
        } else if (normalBox->isChecked) {
            player->SelectedMode = Player::Normal;
        } else if (hardcoreBox->isChecked) {
            player->SelectedMode = Player::Hardcore;
        }
    }
    if (MainMenu* menu = MainMenu::Current()) {
        // Comes after the mode is stored, so the menu refreshes with the new mode in place.
        menu->RefreshComics(false);
    }
    gGame->SavePlayers();
    Hide();
}

void ModeDialog::OnCancel(Handle button)
{
    HideWhenEnabled(*this, button);
}

} // namespace Game
