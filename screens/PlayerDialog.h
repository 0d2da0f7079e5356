#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/ListView.h"

#include <cstdint>

namespace Game {

class Player;

// The list of profiles: the player picks the current one, creates one
// (eight at most through this dialog) or deletes the selected one.
class PlayerDialog : public Dialog {
public:
    static constexpr int32_t kMaxProfiles = 8;

    PlayerDialog();
    ~PlayerDialog() override = default;

    void Init();
    // The buttons follow the list and the selection every frame.
    void Update(float dt) override;
    void OnKeyDown(int32_t key, int32_t flags) override;

    void OnSelectionChanged(Handle list);
    void SelectPlayer(Handle button);
    void OnCancel(Handle button);
    void OnNewPlayer(Handle button);
    void OnDelete(Handle button);
    void OnDeleteConfirmed(Handle box);
    void OnDeleteRefused(Handle box);
    // Enter is ok, Esc cancel; the list passes its keys on here too.
    void HandleKey(int32_t key, int32_t flags);
    // A profile just created: its item at the end, selected with notice.
    void AddProfileItem(const WString& name);
    // The first profile of that exact name in the controller's list; -1 for
    // none.
    static int32_t IndexOfProfile(const WString& name);

    HandleOf<ListView> profilesList;
    HandleOf<Button> newPlayerButton;
    HandleOf<Button> okButton;
    HandleOf<Button> cancelButton;
    HandleOf<Button> deleteButton;
    // What ok makes current; empty when nothing is selected.
    WString selectedName;

private:
    // Centred, below the previous row; the next row's y.
    float PlaceButton(const HandleOf<Button>& button, float y) const;
    // Who becomes current when the current profile at index goes.
    static Handle SuccessorOf(int32_t index);
};

} // namespace Game
