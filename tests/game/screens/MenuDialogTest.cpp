/*
 * Puts the widget fixture into the state the menu dialog tests share and gives them helpers for
 * profiles, clicks and the profiles file. SetUp points two globals at test values, the registry
 * and the display mode, and TearDown undoes both before the base is torn down. The profile and
 * click helpers act on gGame and its current screen, while the disk helpers read back what the
 * dialogs wrote.
 */
#include "MenuDialogTest.h"

#include "descriptors/EditorsManager.h"
#include "engine/app/App.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "gamedata/PlayersFile.h"

#include <filesystem>

namespace screenstest {

void MenuDialogTest::SetUp()
{
    GuiTest::SetUp();
    WriteSprites("data/images/gui/side_button", {{"normal", 30, 40, Color::Red},
                                                 {"over", 30, 40, Color::Green},
                                                 {"pressed", 30, 40, Color::Blue},
                                                 {"innactive", 30, 40, Color::Grey}});
    // The main menu's sunshine takes its places from the registry.
    Game::gEditorsManager = &m_registry;
    m_savedMode = gVideoMode;
    gVideoMode.chosen = true;
    gVideoMode.fullScreen = false;
    gVideoMode.pending = false;
}

void MenuDialogTest::TearDown()
{
    gVideoMode = m_savedMode;
    Game::gEditorsManager = nullptr;
    GuiTest::TearDown();
}

HandleOf<Game::Player> MenuDialogTest::AddProfile(const std::string& name,
                                                  std::array<int32_t, 3> experience)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    // Each char is widened on its own, so a name has to be plain ASCII to come out right.
    player->Name = WString(std::u16string(name.begin(), name.end()).c_str());
    for (int32_t mode = 0; mode < 3; ++mode) {
        player->Stats.At(mode)->Expirience = experience[static_cast<size_t>(mode)];
    }
    gGame->players.Add(player);
    return player;
}

void MenuDialogTest::MakeCurrent(const HandleOf<Game::Player>& player)
{
    gGame->currentPlayer = player;
}

// A child's place is relative to its dialog: with the dialog at x 200, a child at 40 and 100 wide
// is pressed at 290.
void MenuDialogTest::ClickChild(const Game::Control& dialog, const Game::Control& child)
{
    const FloatPoint point{dialog.x + child.x + child.w / 2, dialog.y + child.y + child.h / 2};
    Game::GameScreen& screen = Screen();
    screen.OnMouseMove(point);
    screen.OnTouchDown(point, 0);
    screen.OnTouchUp(point, 0);
}

bool MenuDialogTest::ProfilesFileExists() const
{
    return std::filesystem::exists(Native(appGetUserFolder()) / Game::kPlayersFile);
}

std::vector<std::string> MenuDialogTest::ProfilesOnDisk(std::string* current) const
{
    // The "-" tells a missing file from one that holds no profiles, which gives an empty list. On
    // this path *current is left as it was.
    if (!ProfilesFileExists()) {
        return {"-"};
    }
    Array<Handle> players;
    const Handle chosen = Game::LoadPlayersFile(players);
    std::vector<std::string> names;
    for (const Handle& handle : players) {
        names.push_back(Utf8(Game::ObjectAs<Game::Player>(handle)->Name));
    }
    if (current != nullptr) {
        *current = chosen ? Utf8(Game::ObjectAs<Game::Player>(chosen)->Name) : "";
    }
    return names;
}

std::string MenuDialogTest::Utf8(const WString& text)
{
    std::string bytes;
    for (int32_t i = 0; i < text.Length(); ++i) {
        // Cuts each UTF-16 unit to one char, the reverse of AddProfile, so this too is for ASCII
        // names.
        bytes += static_cast<char>(text[i]);
    }
    return bytes;
}

} // namespace screenstest
