// The game's saves of players.xml while it runs, when the file cannot be
// written any more: an unattended box goes to standard error.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gamedatatest {
namespace {

class PlayersSaveTest : public leveltest::LevelFixture {};

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(PlayersSaveTest, AProfilesFileThatTurnedIntoAFolderKeepsTheProfilesAndThePlayerIsToldOnce)
{
    HandleOf<Game::Player> ann = Game::NewPlayer();
    ann->Name = WString(u"Ann");
    gGame->players.Add(ann);
    gGame->currentPlayer = ann;
    std::filesystem::create_directories(UserFile(Game::kPlayersFile));
    testing::internal::CaptureStderr();
    gGame->SavePlayers();
    gGame->SavePlayers();
    const std::string boxes = testing::internal::GetCapturedStderr();
    const bool told = gGame->playersUnsaved;
    gGame->playersUnsaved = false;
    std::filesystem::remove(UserFile(Game::kPlayersFile));
    EXPECT_TRUE(told);
    EXPECT_EQ(Count(boxes, "The profiles could not be saved to players.xml. They are kept as "
                           "players.xml.unsaved"),
              1u)
        << boxes;
    EXPECT_TRUE(std::filesystem::is_regular_file(UserFile(Game::kUnsavedPlayersFile)));
}

} // namespace
} // namespace gamedatatest
