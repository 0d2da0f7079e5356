/*
 * Edits the current profile's volumes, screen mode, voices and tips. Init stacks the rows by
 * passing a running y from one to the next, and Show loads the profile's values into the widgets.
 * Sliders and the full screen box act at once, before anything is stored; the other two boxes are
 * only read on ok. OnOk writes all the widgets to the profile and saves, while OnCancel applies
 * the profile's settings again.
 */
#include "screens/OptionsDialog.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "gamedata/Player.h"
#include "gamedata/SoundVolumes.h"
#include "gui/Label.h"
#include "gui/WidgetStyle.h"
#include "screens/DialogParts.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kOptionsWidth = 515.0f;
constexpr float kOptionsMargin = 45.0f;
constexpr float kOptionsRowGap = 20.0f;
constexpr const char* kOptionsBoxFolder = "data\\images\\gui\\checkBox\\big";

// Both ends are included; a NaN fails both comparisons and is refused.
bool IsSliderVolume(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

} // namespace

OptionsDialog::OptionsDialog()
{
    Init();
}

Player* OptionsDialog::CurrentPlayer()
{
    return ObjectAs<Player>(gGame->currentPlayer);
}

void OptionsDialog::Init()
{
    x = Snap(254.5f);
    y = 159.0f;
    w = kOptionsWidth;
    h = 450.0f;
    const Player* player = CurrentPlayer();
    const HandleOf<Label> header = AddDialogHeader(*this, "button options", 0, 30.0f);
    // From here row is the y of the next free line: a header 30 high gives 30 + 30 + 20 = 80. Each
    // row added moves it down by its height and a gap.
    float row = 30.0f + header->h + kOptionsRowGap;
    row =
        AddSliderRow(effectsSlider, player ? player->EffectsVolume : Player::kDefaultEffectsVolume,
                     "options effects", row, &OptionsDialog::OnEffectsVolume);
    row = AddSliderRow(musicSlider, player ? player->MusicVolume : Player::kDefaultMusicVolume,
                       "options music", row, &OptionsDialog::OnMusicVolume);
    // This box and the next start unchecked whatever the profile says; Show sets them from it.
    fullScreenBox = AddBox(false, "options fullscreen", row);
    fullScreenBox->onToggled = Delegate(ownIndex, &OptionsDialog::OnFullScreen);
    row += fullScreenBox->h + kOptionsRowGap;
    voicesBox = AddBox(false, "options disable_voices", row);
    // The handler does nothing because the box has no effect until OnOk reads it.
    voicesBox->onToggled = Delegate(ownIndex, &OptionsDialog::OnBoxIgnored);
    row += voicesBox->h + kOptionsRowGap;
    tipsBox = AddBox(player ? player->ShowTips : true, "options tips", row);
    tipsBox->onChecked = Delegate(ownIndex, &OptionsDialog::OnBoxIgnored);
    row += tipsBox->h + 2.0f * kOptionsRowGap;
    okButton = AddDialogButton(*this, "button ok", Delegate(ownIndex, &OptionsDialog::OnOk));
    okButton->x = 90.0f;
    okButton->y = Snap(row);
    cancelButton =
        AddDialogButton(*this, "button cancel", Delegate(ownIndex, &OptionsDialog::OnCancel));
    // Leaves 90 to the right of cancel, the same as to the left of ok.
    cancelButton->x = kOptionsWidth - cancelButton->w - 90.0f;
    cancelButton->y = Snap(row);
    modal = true;
}

// Fills the given slot, sets a caption on the left and the slider against the right margin, and
// returns the next row's y. With y 80, a slider 30 high and a caption 24 high, the caption goes to
// 83 and the next row to 130.
float OptionsDialog::AddSliderRow(HandleOf<Slider>& slider, float value, const char* key, float y,
                                  void (OptionsDialog::*onChange)(Handle))
{
    slider = New<Slider>(String("data\\images\\gui\\slider"), value);
    slider->onChange = Delegate(ownIndex, onChange);
    slider->x = Snap(kOptionsWidth - slider->w - kOptionsMargin);
    slider->y = Snap(y);
    children.Add(slider);
    HandleOf<Label> caption = New<Label>(LocalText(key), Color::Black);
    caption->x = kOptionsMargin;
    caption->y = Snap(y + (slider->h - caption->h) / 2);
    children.Add(caption);
    return y + std::max(slider->h, caption->h) + kOptionsRowGap;
}

HandleOf<CheckBox> OptionsDialog::AddBox(bool checked, const char* key, float y)
{
    HandleOf<CheckBox> box =
        New<CheckBox>(String(kOptionsBoxFolder), checked, LocalText(key), 4.0f);
    box->x = kOptionsMargin;
    box->y = Snap(y);
    children.Add(box);
    return box;
}

// Reads the profile again at each showing, so values left in the widgets by a cancelled visit do
// not come back. Without a profile the widgets keep what they had.
void OptionsDialog::Show()
{
    Dialog::Show();
    const Player* player = CurrentPlayer();
    if (player == nullptr) {
        return;
    }
    // A volume outside 0 to 1 does not fit the slider, which then keeps its earlier value.
    if (IsSliderVolume(player->MusicVolume)) {
        musicSlider->value = player->MusicVolume;
    }
    if (IsSliderVolume(player->EffectsVolume)) {
        effectsSlider->value = player->EffectsVolume;
    }
    tipsBox->isChecked = player->ShowTips;
    voicesBox->isChecked = player->DisableVoices;
    fullScreenBox->isChecked = player->FullScreen;
}

void OptionsDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == kDialogEnterKey) {
        OnOk(okButton);
    } else if (key == kDialogEscapeKey) {
        OnCancel(cancelButton);
    }
}

void OptionsDialog::OnEffectsVolume(Handle slider)
{
    // Lets the player hear the change while sliding; the profile keeps its old volume until OnOk.
    ApplyEffectsVolume(ObjectAs<Slider>(slider)->value);
}

void OptionsDialog::OnMusicVolume(Handle slider)
{
    ApplyMusicVolume(ObjectAs<Slider>(slider)->value);
}

void OptionsDialog::OnFullScreen(Handle box)
{
    // Switches at once as well, and the profile's FullScreen is left alone, so OnOk can still see
    // the difference.
    SetFullscreen(ObjectAs<CheckBox>(box)->isChecked);
}

void OptionsDialog::OnBoxIgnored(Handle) {}

void OptionsDialog::OnOk(Handle button)
{
    if (!IsEnabledButton(button)) {
        return;
    }
    ApplyMusicVolume(musicSlider->value);
    ApplyEffectsVolume(effectsSlider->value);
    if (Player* player = CurrentPlayer()) {
        player->DisableVoices = voicesBox->isChecked;
        player->ShowTips = tipsBox->isChecked;
        // Compares with the stored mode before overwriting it; the fade is set to 0 only when the
        // mode has changed.
        if (fullScreenBox->isChecked != player->FullScreen) {
            fade = 0.0f;
            player->FullScreen = fullScreenBox->isChecked;
        }
        player->MusicVolume = musicSlider->value;
        player->EffectsVolume = effectsSlider->value;
    }
    // The save and the hiding happen without a profile too; only the storing is skipped.
    gGame->SavePlayers();
    Hide();
}

void OptionsDialog::OnCancel(Handle button)
{
    if (!IsEnabledButton(button)) {
        return;
    }
    // The sliders and the full screen box have already taken effect, so hiding alone would leave
    // their changes in force.
    ApplyCurrentProfileSettings(*this);
    Hide();
}

} // namespace Game
