// The options and mode dialogs: live volumes and display mode, what ok and
// cancel store, the radio boxes, and keys only while shown.
#include "MenuDialogTest.h"

#include "engine/sound/Sound.h"
#include "engine/sound/SoundSystem.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "gamedata/PlayersFile.h"
#include "screens/ModeDialog.h"
#include "screens/OptionsDialog.h"

#include <gtest/gtest.h>

namespace {

using Game::ModeDialog;
using Game::OptionsDialog;
using screenstest::kEnter;
using screenstest::kEscape;

class OptionsModeTest : public screenstest::MenuDialogTest {
protected:
    void SetUp() override
    {
        MenuDialogTest::SetUp();
        // The base only prepares the game, so the profile the dialogs load from and store to is
        // made here and has to be current before one is opened.
        player = AddProfile("Ada");
        // Agrees with the window mode the base has set, so a display switch seen in a test comes
        // from the test's own click.
        player->FullScreen = false;
        MakeCurrent(player);
    }

    template <class D> static HandleOf<D> Open()
    {
        HandleOf<D> dialog = New<D>();
        Game::GameScreen::Add(gGame->currentScreen, dialog);
        Reopen(*dialog);
        return dialog;
    }
    // First and later openings take this same path. The focus is set each time so that keys sent
    // to gGame reach the dialog, and Show makes it load its controls from the profile again.
    static void Reopen(Game::Dialog& dialog)
    {
        gGame->focus = Handle(dialog.ownIndex);
        dialog.Show();
        Steps(1);
    }
    // Reads the volume from the sound engine itself, so a check on it can't be met by the slider
    // or the profile alone.
    static float MusicGroup() { return sndState().groupVolumes[kSndGroupMusic]; }
    // The profile as the file holds it.
    HandleOf<Game::Player> Stored() const
    {
        // Loading makes new objects, so the result is not the player in memory and differences
        // between the two show what was left out of the file. Call it once something has been
        // written, since the callers dereference the result.
        Array<Handle> players;
        return HandleOf<Game::Player>(Game::LoadPlayersFile(players));
    }

    HandleOf<Game::Player> player;
};

TEST_F(OptionsModeTest, TheMusicSliderActsAtOnceCancelRestoresOkStores)
{
    HandleOf<OptionsDialog> dialog = Open<OptionsDialog>();
    EXPECT_EQ(dialog->musicSlider->value, 0.5f);
    EXPECT_EQ(dialog->cancelButton->y, dialog->okButton->y);
    // Cancel is placed from its right edge: 100 wide, it would start at 515 - 100 - 90 = 325.
    EXPECT_EQ(dialog->cancelButton->x, 515.0f - dialog->cancelButton->w - 90.0f);

    dialog->musicSlider->value = 0.2f;
    // Setting the value by itself tells nobody, so the callback a drag would trigger is called by
    // hand.
    dialog->musicSlider->onChange.Invoke(dialog->musicSlider);
    EXPECT_FLOAT_EQ(MusicGroup(), 0.2f);
    EXPECT_EQ(player->MusicVolume, 0.5f) << "the profile waits for ok";
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(dialog->shown);
    EXPECT_FLOAT_EQ(MusicGroup(), 0.5f);
    EXPECT_FALSE(ProfilesFileExists()) << "cancel writes nothing";

    Reopen(*dialog);
    ClickChild(*dialog, *dialog->musicSlider);
    // The value is read back and not assumed, because a press on the middle need not give a round
    // number.
    const float dragged = dialog->musicSlider->value;
    EXPECT_FLOAT_EQ(MusicGroup(), dragged) << "a press on the slider";
    gGame->OnKeyDown(kEnter, 0);
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(player->MusicVolume, dragged);
    // The comparison is exact, so the volume has to survive being written and read without
    // rounding.
    EXPECT_EQ(Stored()->MusicVolume, dragged);
}

TEST_F(OptionsModeTest, TheFullScreenBoxSwitchesAtOnceAndALaterCancelKeepsIt)
{
    HandleOf<OptionsDialog> dialog = Open<OptionsDialog>();
    EXPECT_FALSE(dialog->fullScreenBox->isChecked);
    ClickChild(*dialog, *dialog->fullScreenBox);
    EXPECT_TRUE(gVideoMode.fullScreen && gVideoMode.pending);
    // No frame runs here to carry out the pending switch, so the controller is told of it by hand.
    // This call, and not ok, is what puts the new mode in the file.
    gGame->OnVideoModeChanged(true);
    EXPECT_TRUE(Stored()->FullScreen) << "the controller stores the switch";
    ClickChild(*dialog, *dialog->cancelButton);
    EXPECT_FALSE(dialog->shown);
    EXPECT_GT(dialog->fade, 0.0f) << "nothing to switch back: it fades out";
    EXPECT_TRUE(gVideoMode.fullScreen);
}

TEST_F(OptionsModeTest, CancelDropsTheBoxesAndOkStoresThemButNeverTheVoices)
{
    HandleOf<OptionsDialog> dialog = Open<OptionsDialog>();
    // Tips start switched on, so a single click clears the box.
    ClickChild(*dialog, *dialog->tipsBox);
    EXPECT_FALSE(dialog->tipsBox->isChecked);
    ClickChild(*dialog, *dialog->cancelButton);
    EXPECT_TRUE(player->ShowTips);
    Reopen(*dialog);
    EXPECT_TRUE(dialog->tipsBox->isChecked) << "reloaded from the profile";

    ClickChild(*dialog, *dialog->voicesBox);
    ClickChild(*dialog, *dialog->tipsBox);
    ClickChild(*dialog, *dialog->okButton);
    // The choice about voices holds in memory for this run, while the loaded copy below still has
    // it off.
    EXPECT_TRUE(player->DisableVoices);
    EXPECT_FALSE(player->ShowTips);
    EXPECT_FALSE(Stored()->ShowTips);
    EXPECT_FALSE(Stored()->DisableVoices) << "not kept across starts";

    // If Enter reached the hidden dialog, its ok would store this 0.9, so the 0.5 that remains
    // proves the key was dropped.
    dialog->musicSlider->value = 0.9f;
    gGame->OnKeyDown(kEnter, 0);
    EXPECT_EQ(player->MusicVolume, 0.5f) << "a hidden dialog gets no keys";
}

TEST_F(OptionsModeTest, AStoredVolumeOutsideTheRangeIsNotShownButCancelAppliesIt)
{
    HandleOf<OptionsDialog> dialog = Open<OptionsDialog>();
    dialog->Hide();
    player->MusicVolume = 1.5f;
    // A marker that is neither the default 0.5 nor the stored 1.5. Finding it again after the
    // reopening shows that the load skipped the slider and did not clamp the value into it.
    dialog->musicSlider->value = 0.3f;
    Reopen(*dialog);
    EXPECT_EQ(dialog->musicSlider->value, 0.3f);
    // Cancel applies the profile's 1.5, not the slider's 0.3, and the sound group cuts it to 1.0.
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FLOAT_EQ(MusicGroup(), 1.0f) << "the group clamps";
}

TEST_F(OptionsModeTest, TheModeBoxesActAsRadioButtons)
{
    // Has to be set before the dialog opens, since the boxes are filled from the profile when it
    // is shown.
    player->SelectedMode = Game::Player::Hardcore;
    HandleOf<ModeDialog> dialog = Open<ModeDialog>();
    // Reads the boxes anew on each call, in the order relax, normal, hardcore.
    const auto checked = [&] {
        return std::vector<bool>{dialog->relaxBox->isChecked, dialog->normalBox->isChecked,
                                 dialog->hardcoreBox->isChecked};
    };
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    // An ordinary check box would clear on this second click. Here that would leave no mode chosen
    // at all.
    ClickChild(*dialog, *dialog->hardcoreBox);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true})) << "stays checked";
    ClickChild(*dialog, *dialog->relaxBox);
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(dialog->normalBox->y - dialog->relaxBox->y, 50.0f);
    // The texts share one column set by the relax box: with a box 40 wide they start at 140.
    EXPECT_EQ(dialog->hardcoreText->x, dialog->relaxBox->w + 100.0f);
    EXPECT_EQ(dialog->relaxText->x, dialog->hardcoreText->x);
    EXPECT_EQ(dialog->cancelButton->x, 550.0f - dialog->cancelButton->w);
}

TEST_F(OptionsModeTest, OnlyOkStoresTheModeAndAlwaysWritesTheFile)
{
    player->SelectedMode = Game::Player::Normal;
    HandleOf<ModeDialog> dialog = Open<ModeDialog>();
    ClickChild(*dialog, *dialog->hardcoreBox);
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(player->SelectedMode, Game::Player::Normal);
    // The click on hardcore is still in the boxes of the hidden dialog, and showing it again has
    // to replace that with the profile's normal.
    Reopen(*dialog);
    EXPECT_TRUE(dialog->normalBox->isChecked && !dialog->hardcoreBox->isChecked);

    gGame->OnKeyDown(kEnter, 0);
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(Stored()->SelectedMode, Game::Player::Normal) << "written though unchanged";

    Reopen(*dialog);
    ClickChild(*dialog, *dialog->relaxBox);
    ClickChild(*dialog, *dialog->okButton);
    EXPECT_EQ(player->SelectedMode, Game::Player::Relax);
    EXPECT_EQ(Stored()->SelectedMode, Game::Player::Relax);
    // Neither the click nor the key may reach the hidden dialog. If both did, hardcore would
    // replace relax in the profile.
    ClickChild(*dialog, *dialog->hardcoreBox);
    gGame->OnKeyDown(kEnter, 0);
    EXPECT_EQ(player->SelectedMode, Game::Player::Relax) << "a hidden dialog gets no keys";
}

} // namespace
