/*
 * Lets the player choose, add and delete profiles through a list that mirrors gGame->players by
 * name. Init fills the list once; after that AddProfileItem and OnDeleteConfirmed change it item
 * by item. selectedName links the list to the actions: ok and delete look the profile up by that
 * name in gGame->players instead of using the list's index. Update recomputes which buttons are
 * enabled, and the handlers test that state again before acting.
 */
#include "screens/PlayerDialog.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gui/MessageBox.h"
#include "gui/WidgetStyle.h"
#include "screens/DialogParts.h"
#include "screens/MainMenu.h"
#include "screens/NewPlayerDialog.h"

namespace Game {

namespace {

constexpr float kProfilesWidth = 305.0f;
constexpr float kProfilesButtonGap = 10.0f;
constexpr int32_t kProfilesQuestionLayer = 800;

Player* CurrentProfileOfGame()
{
    return ObjectAs<Player>(gGame->currentPlayer);
}

} // namespace

PlayerDialog::PlayerDialog()
{
    Init();
}

void PlayerDialog::Init()
{
    x = 359.0f;
    y = 126.0f;
    w = kProfilesWidth;
    h = 515.0f;
    AddDialogHeader(*this, "profile header", static_cast<int32_t>(kProfilesWidth) - 80, 20.0f);
    profilesList = New<ListView>();
    profilesList->x = 52.0f;
    profilesList->y = 80.0f;
    profilesList->w = 200.0f;
    profilesList->h = 200.0f;
    children.Add(profilesList);
    newPlayerButton =
        AddDialogButton(*this, "button new player", Delegate(ownIndex, &PlayerDialog::OnNewPlayer));
    deleteButton =
        AddDialogButton(*this, "button delete", Delegate(ownIndex, &PlayerDialog::OnDelete));
    okButton = AddDialogButton(*this, "button ok", Delegate(ownIndex, &PlayerDialog::SelectPlayer));
    cancelButton =
        AddDialogButton(*this, "button cancel", Delegate(ownIndex, &PlayerDialog::OnCancel));
    // The first row starts 20 below the list: 80 + 200 + 20 = 300. The buttons must already exist,
    // since their heights decide the rows that follow.
    float row = PlaceButton(newPlayerButton, 80.0f + 200.0f + 20.0f);
    row = PlaceButton(deleteButton, row);
    row = PlaceButton(okButton, row);
    PlaceButton(cancelButton, row);

    for (const Handle& handle : gGame->players) {
        profilesList->AddItem(ObjectAs<Player>(handle)->Name);
    }
    if (const Player* current = CurrentProfileOfGame()) {
        profilesList->SelectItemByText(current->Name, false);
    }
    // The selection above was made before onSelectionChanged was connected, so the name is read
    // here by hand.
    selectedName = profilesList->GetSelectedText();
    profilesList->onSelectionChanged = Delegate(ownIndex, &PlayerDialog::OnSelectionChanged);
    profilesList->keyDelegate = KeyDelegate(ownIndex, &PlayerDialog::HandleKey);
    modal = true;
}

int32_t PlayerDialog::IndexOfProfile(const WString& name)
{
    for (int32_t i = 0; i < gGame->players.Count(); ++i) {
        if (ObjectAs<Player>(gGame->players.At(i))->Name == name) {
            return i;
        }
    }
    return -1;
}

// Needs the dialog's w to be set. A button 205 wide and 50 high placed at 300 gets x = (305 - 205)
// / 2 = 50 and returns 300 + 50 + 10 = 360.
float PlayerDialog::PlaceButton(const HandleOf<Button>& button, float y) const
{
    button->x = (w - button->w) / 2;
    button->y = Snap(y);
    return button->y + button->h + kProfilesButtonGap;
}

void PlayerDialog::Update(float dt)
{
    Dialog::Update(dt);
    okButton->enabled = !selectedName.IsEmpty();
    deleteButton->enabled = !profilesList->GetSelectedText().IsEmpty();
    newPlayerButton->enabled = profilesList->items.Count() < kMaxProfiles;
    // Deleting the only profile while it is current empties the list, yet SuccessorOf has made a
    // new current player; cancel is off in that state.
    cancelButton->enabled = !(gGame->currentPlayer && profilesList->items.Count() == 0);
}

void PlayerDialog::OnKeyDown(int32_t key, int32_t flags)
{
    HandleKey(key, flags);
}

void PlayerDialog::HandleKey(int32_t key, int32_t)
{
    if (key == kDialogEnterKey) {
        // The button is passed as the sender, so Enter is refused whenever a click on ok would be.
        SelectPlayer(okButton);
    } else if (key == kDialogEscapeKey) {
        OnCancel(cancelButton);
    }
}

void PlayerDialog::OnSelectionChanged(Handle)
{
    selectedName = profilesList->GetSelectedText();
    // Takes effect at once; the next Update decides again from selectedName.
    okButton->enabled = true;
}

// Touches only the list. The profile itself must be in gGame->players for ok or delete to find it
// by name.
void PlayerDialog::AddProfileItem(const WString& name)
{
    profilesList->AddItem(name);
    profilesList->SetSelectedIndex(profilesList->items.Count() - 1, true);
}

void PlayerDialog::SelectPlayer(Handle button)
{
    if (!IsEnabledButton(button) || selectedName.IsEmpty()) {
        return;
    }
    // If no profile has the name, the current one stays, and saving, applying the settings and
    // closing still go ahead.
    if (const int32_t index = IndexOfProfile(selectedName); index >= 0) {
        gGame->currentPlayer = gGame->players.At(index);
    }
    gGame->SavePlayers();
    ApplyCurrentProfileSettings(*this);
    const auto* current = ObjectAs<Player>(gGame->currentPlayer);
    if (MainMenu* menu = MainMenu::Current(); menu != nullptr && current != nullptr) {
        menu->SetGreeting(current->Name);
        menu->RefreshComics(true);
    }
    Hide();
}

// Cancel undoes nothing: a profile deleted while the dialog was open stays deleted.
void PlayerDialog::OnCancel(Handle button)
{
    if (!IsEnabledButton(button)) {
        return;
    }
    gGame->SavePlayers();
    Hide();
}

void PlayerDialog::OnNewPlayer(Handle button)
{
    if (IsEnabledButton(button)) {
        NewPlayerDialog::Open(false, kProfilesQuestionLayer);
    }
}

// The box does not carry the name. OnDeleteConfirmed reads selectedName again, so it must not
// change while the question is open.
void PlayerDialog::OnDelete(Handle button)
{
    if (!IsEnabledButton(button) || selectedName.IsEmpty()) {
        return;
    }
    HandleOf<MessageBox> question = New<MessageBox>(LocalText("message delete user") +
                                                    WString(u" ") + selectedName + WString(u"?"));
    question->onYes = Delegate(ownIndex, &PlayerDialog::OnDeleteConfirmed);
    question->onNo = Delegate(ownIndex, &PlayerDialog::OnDeleteRefused);
    question->layer = kProfilesQuestionLayer;
    GameScreen::Add(gGame->currentScreen, question);
    question->Show();
}

// Must run before the profile is removed, since index and count still include it. Of three
// profiles, deleting index 0 gives 1 and deleting index 2 gives 1; a sole profile is replaced by a
// new player.
Handle PlayerDialog::SuccessorOf(int32_t index)
{
    const int32_t count = gGame->players.Count();
    if (count == 1) {
        return NewPlayer();
    }
    return gGame->players.At(index == count - 1 ? index - 1 : index + 1);
}

void PlayerDialog::OnDeleteConfirmed(Handle)
{
    if (const int32_t index = IndexOfProfile(selectedName); index >= 0) {
        const Handle profile = gGame->players.At(index);
        if (profile == gGame->currentPlayer) {
            gGame->currentPlayer = SuccessorOf(index);
        }
        // The item's position is looked up in the list itself, by the old name, so selectedName
        // may be replaced only after this.
        profilesList->RemoveItem(profilesList->items.IndexOf(selectedName));
        gGame->players.RemoveAt(index);
        // The selection falls back to the current profile, even when the deleted one was another.
        selectedName = CurrentProfileOfGame() ? CurrentProfileOfGame()->Name : WString();
        profilesList->SelectItemByText(selectedName, true);
    }
    gGame->SavePlayers();
    // Reached also when no profile matched, so the dialog gets the focus back either way.
    gGame->focus = Handle(ownIndex);
}

void PlayerDialog::OnDeleteRefused(Handle)
{
    gGame->focus = Handle(ownIndex);
}

} // namespace Game
