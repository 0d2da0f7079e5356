#pragma once

#include "../gui/GuiTest.h"

#include "descriptors/EditorsManager.h"
#include "flow/Game.h"
#include "framework/core/HandleOf.h"
#include "framework/main/VideoMode.h"
#include "gamedata/Player.h"
#include "gui/Control.h"

#include <array>
#include <string>
#include <vector>

namespace screenstest {

constexpr int32_t kEnter = 13;
constexpr int32_t kEscape = 27;

// The widget fixture with the menu dialogs' remaining template (the side
// buttons), profiles made on the controller, clicks on a dialog's children,
// and a display in a window whose mode is already chosen, so that a switch
// waits for the next frame.
class MenuDialogTest : public guitest::GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A profile appended to the controller's list, with its experience in
    // relax, normal and hardcore.
    static HandleOf<Game::Player> AddProfile(const std::string& name,
                                             std::array<int32_t, 3> experience = {0, 0, 0});
    static void MakeCurrent(const HandleOf<Game::Player>& player);
    // A press and release on the middle of a child of a dialog on the screen.
    static void ClickChild(const Game::Control& dialog, const Game::Control& child);
    // The names of the profiles the file holds now, and the current one's
    // ("" for none); empty with "-" when there is no file.
    std::vector<std::string> ProfilesOnDisk(std::string* current = nullptr) const;
    bool ProfilesFileExists() const;
    static std::string Utf8(const WString& text);

private:
    VideoModeState m_savedMode;
    Game::EditorsManager m_registry;
};

} // namespace screenstest
