// The profiles dialog and the new-profile dialog: the first-profile form, the
// name rules, choosing, creating and deleting profiles, and what reaches
// players.xml.
#include "MenuDialogTest.h"

#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "gui/MessageBox.h"
#include "screens/MainMenu.h"
#include "screens/NewPlayerDialog.h"
#include "screens/PlayerDialog.h"

#include <gtest/gtest.h>

namespace {

using Game::NewPlayerDialog;
using Game::PlayerDialog;
using screenstest::kEnter;
using screenstest::kEscape;

class PlayerDialogsTest : public screenstest::MenuDialogTest {
protected:
    // Shown, and with step its buttons updated once.
    static HandleOf<PlayerDialog> OpenProfiles(bool step = true)
    {
        HandleOf<PlayerDialog> dialog = New<PlayerDialog>();
        Game::GameScreen::Add(gGame->currentScreen, dialog);
        dialog->Show();
        if (step) {
            Steps(1);
        }
        return dialog;
    }
    // Reads what the list widget shows, not the controller's profiles, so a list that was not
    // refreshed is noticed.
    static std::vector<std::string> Items(const PlayerDialog& dialog)
    {
        std::vector<std::string> items;
        for (const WString& item : dialog.profilesList->items) {
            items.push_back(Utf8(item));
        }
        return items;
    }
    static std::string CurrentName()
    {
        return Utf8(Game::ObjectAs<Game::Player>(gGame->currentPlayer)->Name);
    }
    // The delete button clicked and the question answered by key.
    static void Delete(PlayerDialog& dialog, int32_t answer)
    {
        ClickChild(dialog, *dialog.deleteButton);
        // The question has to hold the focus before the key is sent, or the answer would go to the
        // profiles dialog. Enter is its yes and Escape its no.
        ASSERT_NE(Game::ObjectAs<Game::MessageBox>(gGame->focus), nullptr);
        gGame->OnKeyDown(answer, 0);
        // The buttons follow the new list on the next step, so the tests can check their state
        // right after this helper.
        Steps(1);
    }
};

TEST_F(PlayerDialogsTest, TheFirstProfileFormHasNoCancelIgnoresEscAndSavesNothing)
{
    // True asks for the first-profile form, which is built without a cancel button. That is also
    // why Escape has nothing to do in it.
    HandleOf<NewPlayerDialog> dialog = NewPlayerDialog::Open(true, 600);
    EXPECT_TRUE(dialog->cancelButton.IsNull());
    EXPECT_EQ(dialog->children.items.Count(), 3) << "header, name box and ok";
    EXPECT_EQ(dialog->okButton->x, 200.0f) << "ok centred";
    EXPECT_EQ(gGame->focus, dialog->nameBox);

    gGame->OnKeyDown(kEscape, 0);
    Steps(1);
    EXPECT_TRUE(dialog->shown);
    EXPECT_FALSE(dialog->okButton->enabled);
    // Enter follows the same rule as the ok button, so an empty name can't get in by way of the
    // keyboard.
    gGame->OnKeyDown(kEnter, 0);
    EXPECT_TRUE(dialog->shown) << "no name, no profile";
    EXPECT_EQ(gGame->players.Count(), 0);

    // Enter in the same frame as the typing: a fast typist's, or a paste's.
    dialog->nameBox->SetText(WString(u"Ada"));
    // No step has run since the name was set, so the ok button has not yet been updated for it.
    // Enter therefore has to judge the name itself and not go by the button's state.
    gGame->OnKeyDown(kEnter, 0);
    EXPECT_FALSE(dialog->shown);
    ASSERT_EQ(gGame->players.Count(), 1);
    EXPECT_EQ(CurrentName(), "Ada");
    // The base has put the display in a window, and the new profile takes its mode from there.
    EXPECT_EQ(Game::ObjectAs<Game::Player>(gGame->currentPlayer)->FullScreen, false)
        << "the display's state, not the default";
    EXPECT_FALSE(ProfilesFileExists()) << "creating a profile does not save";
}

TEST_F(PlayerDialogsTest, NamesFollowTheRulesAndCompareExactly)
{
    // One existing profile for the names below to clash with.
    AddProfile("Ann");
    HandleOf<NewPlayerDialog> dialog = NewPlayerDialog::Open(false, 800);
    EXPECT_EQ(dialog->okButton->x, 40.0f);
    EXPECT_EQ(dialog->cancelButton->x, 360.0f);
    struct Case {
        const char16_t* name;
        bool accepted;
    };
    // A name is refused when it is empty, when it matches an existing one letter for letter, when
    // it begins with a space or an underscore, or when it ends with a space. Other case makes
    // another name, an underscore at the end is fine, and one letter is enough.
    const Case cases[] = {
        {u"", false},     {u"Ann", false},  {u"ann", true},   {u"ANN", true},
        {u" Bob", false}, {u"_Bob", false}, {u"Bob ", false}, {u"Bo b", true},
        {u"Bo_b", true},  {u"Bob_", true},  {u"B", true},
    };
    for (const Case& c : cases) {
        dialog->nameBox->SetText(WString(c.name));
        // The ok button is worked out anew on a step, so without this it would still show the
        // verdict on the name before.
        Steps(1);
        EXPECT_EQ(dialog->okButton->enabled, c.accepted) << "'" << Utf8(WString(c.name)) << "'";
    }
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(dialog->shown) << "Esc cancels when there is a cancel button";
    EXPECT_EQ(gGame->players.Count(), 1);
}

TEST_F(PlayerDialogsTest, DeletingMovesTheCurrentProfileToItsNeighbour)
{
    struct Case {
        const char* current;
        int32_t selected;
        std::string newCurrent;
        std::vector<std::string> items;
    };
    // Each deletion is by place in A, B, C. With B current and place 1 deleted, C moves up into
    // the place and becomes current. With C at the end there is nothing after it, so B before it
    // does. Deleting another profile leaves the current A alone.
    const Case cases[] = {
        {"B", 1, "C", {"A", "C"}},
        {"C", 2, "B", {"A", "B"}},
        {"A", 2, "A", {"A", "B"}},
    };
    for (const Case& c : cases) {
        // The cases share one game, so what the last one left in the list has to go before the
        // three are added again.
        gGame->players.Clear();
        for (const char* name : {"A", "B", "C"}) {
            HandleOf<Game::Player> player = AddProfile(name);
            if (std::string(name) == c.current) {
                MakeCurrent(player);
            }
        }
        HandleOf<PlayerDialog> dialog = OpenProfiles();
        dialog->profilesList->SetSelectedIndex(c.selected, true);
        // Lets the dialog take in the new selection before its delete button is pressed.
        Steps(1);
        Delete(*dialog, kEnter);
        const std::string what =
            std::string("current ") + c.current + ", deleting " + std::to_string(c.selected);
        EXPECT_EQ(CurrentName(), c.newCurrent) << what;
        EXPECT_EQ(Items(*dialog), c.items) << what;
        EXPECT_EQ(Utf8(dialog->profilesList->GetSelectedText()), c.newCurrent) << what;
        EXPECT_EQ(Utf8(dialog->selectedName), c.newCurrent) << what;
        std::string saved;
        // The file is read while the dialog is still open, so a deletion has to be saved at once
        // and not wait for ok.
        EXPECT_EQ(ProfilesOnDisk(&saved), c.items) << what;
        EXPECT_EQ(saved, c.newCurrent) << what;
        EXPECT_EQ(gGame->focus, Handle(dialog)) << what;
        // Takes this dialog off the screen, so it can't catch the clicks meant for the next
        // case's.
        dialog->Hide();
    }
}

TEST_F(PlayerDialogsTest, DeletingTheOnlyProfileLeavesAnUnnamedOneOutsideTheList)
{
    MakeCurrent(AddProfile("Solo"));
    HandleOf<PlayerDialog> dialog = OpenProfiles();
    EXPECT_TRUE(dialog->cancelButton->enabled);
    Delete(*dialog, kEnter);
    EXPECT_EQ(gGame->players.Count(), 0);
    // The current profile is replaced by an unnamed one and not set to null, so code that reads it
    // still finds an object. It is not in the list, whose count is 0.
    ASSERT_FALSE(gGame->currentPlayer.IsNull());
    EXPECT_EQ(CurrentName(), "");
    EXPECT_TRUE(Items(*dialog).empty());
    EXPECT_TRUE(dialog->selectedName.IsEmpty());
    EXPECT_FALSE(dialog->okButton->enabled);
    EXPECT_FALSE(dialog->deleteButton->enabled);
    EXPECT_FALSE(dialog->cancelButton->enabled);
    EXPECT_TRUE(dialog->newPlayerButton->enabled);
    // An empty list and not "-", so the file exists and holds no profiles.
    EXPECT_EQ(ProfilesOnDisk(), std::vector<std::string>{}) << "written at once";
    // Escape follows the cancel button, which is disabled here because there is no profile to go
    // back to.
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_TRUE(dialog->shown) << "no way out but a new profile";
}

TEST_F(PlayerDialogsTest, RefusingTheDeletionChangesNothing)
{
    AddProfile("A");
    MakeCurrent(AddProfile("B"));
    HandleOf<PlayerDialog> dialog = OpenProfiles();
    // B is the second in the list, so this could not pass by the first entry being picked by
    // default.
    EXPECT_EQ(Utf8(dialog->selectedName), "B") << "the current profile is selected";
    Delete(*dialog, kEscape);
    EXPECT_EQ(Items(*dialog), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_EQ(gGame->focus, Handle(dialog));
    // Opening the dialog and refusing the question both leave the disk alone.
    EXPECT_FALSE(ProfilesFileExists());
}

TEST_F(PlayerDialogsTest, EightProfilesDisableTheNewProfileButtonUntilOneGoes)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
        // Each one added becomes current in turn, so H is current and selected at the end and is
        // the one deleted below.
        MakeCurrent(AddProfile(name));
    }
    HandleOf<PlayerDialog> dialog = OpenProfiles();
    // Eight is the limit. The button is worked out from the count on each step, so it comes back
    // as soon as seven are left.
    EXPECT_FALSE(dialog->newPlayerButton->enabled);
    Delete(*dialog, kEnter);
    EXPECT_EQ(gGame->players.Count(), 7);
    EXPECT_TRUE(dialog->newPlayerButton->enabled);
}

TEST_F(PlayerDialogsTest, OkMakesTheSelectionCurrentAndSwitchesItsDisplayMode)
{
    MakeCurrent(AddProfile("A"));
    HandleOf<Game::Player> b = AddProfile("B");
    // Differs from the windowed display, so choosing B calls for a switch.
    b->FullScreen = true;
    b->MusicVolume = 0.25f;
    HandleOf<PlayerDialog> dialog = OpenProfiles();
    dialog->profilesList->SetSelectedIndex(1, true);
    Steps(1);
    ClickChild(*dialog, *dialog->okButton);
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(dialog->fade, 0.0f) << "vanishes without fading";
    // Ok only asks for the switch, which stays pending until a later frame carries it out.
    EXPECT_TRUE(gVideoMode.fullScreen && gVideoMode.pending);
    std::string saved;
    ProfilesOnDisk(&saved);
    EXPECT_EQ(saved, "B");
}

// Not stepped: without a profile the menu would open its first-profile form.
TEST_F(PlayerDialogsTest, ANewProfileJoinsTheMenusListAndCancelKeepsItCurrent)
{
    gGame->currentScreen = New<Game::MainMenu>();
    auto* menu = Game::ObjectAs<Game::MainMenu>(gGame->currentScreen);
    MakeCurrent(AddProfile("A"));
    HandleOf<PlayerDialog> dialog = OpenProfiles(false);
    // Ties the dialog to the menu, so that the new profile reaches this dialog's list and
    // selection.
    menu->profilesDialog = dialog;
    ClickChild(*dialog, *dialog->newPlayerButton);
    // The form opened last is on top of the stack, which is its last entry.
    const Handle top = menu->modalStack.At(menu->modalStack.Count() - 1);
    auto* newForm = Game::ObjectAs<NewPlayerDialog>(top);
    ASSERT_NE(newForm, nullptr);
    EXPECT_EQ(newForm->layer, 800);
    EXPECT_EQ(gGame->focus, Handle(newForm->nameBox));
    newForm->nameBox->SetText(WString(u"Bea"));
    // The form's Enter makes Bea current and adds her to the open list, but writes nothing yet.
    gGame->OnKeyDown(kEnter, 0);
    EXPECT_EQ(CurrentName(), "Bea");
    EXPECT_EQ(Items(*dialog), (std::vector<std::string>{"A", "Bea"}));
    EXPECT_EQ(Utf8(dialog->selectedName), "Bea");
    EXPECT_FALSE(ProfilesFileExists());
    // Cancel does not undo the creation. It closes the dialog and saves the list as it stands,
    // with Bea still current.
    ClickChild(*dialog, *dialog->cancelButton);
    EXPECT_FALSE(dialog->shown);
    std::string saved;
    EXPECT_EQ(ProfilesOnDisk(&saved), (std::vector<std::string>{"A", "Bea"}));
    EXPECT_EQ(saved, "Bea");
}

} // namespace
