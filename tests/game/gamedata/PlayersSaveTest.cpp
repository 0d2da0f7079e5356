// The game's saves of players.xml while it runs, when the file cannot be
// written any more, and the start-up's word on a damaged one: an unattended
// box goes to standard error.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace gamedatatest {
namespace {

// The controller's profiles and what it knows of their file are put back
// after each case: the cases share one game.
class PlayersSaveTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        keptPlayers = gGame->players;
        keptCurrent = gGame->currentPlayer;
        keptFile = gGame->playersFile;
        gGame->players.Clear();
        ann = Game::NewPlayer();
        ann->Name = WString(u"Ann");
        gGame->players.Add(ann);
        gGame->currentPlayer = ann;
        gGame->playersFile = Game::PlayersFileState();
    }
    void TearDown() override
    {
        gGame->players = keptPlayers;
        gGame->currentPlayer = keptCurrent;
        gGame->playersFile = keptFile;
        std::filesystem::remove_all(UserFile(Game::kPlayersFile));
        LevelFixture::TearDown();
    }

    // What the boxes of the call said.
    static std::string Boxes(const std::function<void()>& call)
    {
        testing::internal::CaptureStderr();
        call();
        return testing::internal::GetCapturedStderr();
    }

    HandleOf<Game::Player> ann;

private:
    Array<Handle> keptPlayers;
    Handle keptCurrent;
    Game::PlayersFileState keptFile;
};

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
    std::filesystem::create_directories(UserFile(Game::kPlayersFile));
    const std::string boxes = Boxes([] {
        gGame->SavePlayers();
        gGame->SavePlayers();
    });
    EXPECT_TRUE(gGame->playersFile.told);
    EXPECT_EQ(Count(boxes, "The profiles could not be saved to players.xml. They are kept as "
                           "players.xml.unsaved"),
              1u)
        << boxes;
    ASSERT_TRUE(LogIsEnabled());
    EXPECT_NE(boxes.find("The log, " + (Native(appGetTempFolder()) / "gerr.log").string() +
                         ", tells why."),
              std::string::npos)
        << boxes;
    EXPECT_TRUE(std::filesystem::is_regular_file(UserFile(Game::kUnsavedPlayersFile)));
}

// Saves that fail lose nothing while nothing changed since the file was
// last written: no copy, no box; the first change is kept and told.
TEST_F(PlayersSaveTest, ASaveThatChangesNothingLosesNothingWhenItFails)
{
    gGame->SavePlayers();
    std::filesystem::remove(UserFile(Game::kPlayersFile));
    std::filesystem::create_directories(UserFile(Game::kPlayersFile) / "taken");
    EXPECT_EQ(Boxes([] { gGame->SavePlayers(); }).find("could not be saved"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(UserFile(Game::kUnsavedPlayersFile)));
    ann->MusicVolume = 0.25f;
    EXPECT_NE(Boxes([] { gGame->SavePlayers(); }).find("They are kept as players.xml.unsaved"),
              std::string::npos);
}

// What the start-up box says of a profile file that did not read whole.
TEST_F(PlayersSaveTest, TheDamagedProfilesBoxSaysWhatBecameOfTheFile)
{
    const std::filesystem::path file = UserFile(Game::kPlayersFile);
    const std::string folder = file.parent_path().string();
    const auto load = [] {
        Array<Handle> list;
        gGame->LoadPlayers(list);
    };
    std::filesystem::create_directories(file / "inside");
    std::string box = Boxes(load);
    EXPECT_NE(box.find("The profiles file players.xml in " + folder +
                       " is a folder. It is kept as players.xml.bad in the same folder, and no "
                       "profile could be read from it."),
              std::string::npos)
        << box;

    std::ofstream(file) << R"(<Players><Player Name="Ann"/><Player Name="Bob")";
    std::filesystem::create_directories(UserFile("players.xml.bad.new") / "taken");
    box = Boxes(load);
    EXPECT_NE(box.find("The profiles file players.xml in " + folder +
                       " is damaged. It could not be kept aside, so it stays as it is and "
                       "nothing is saved over it while the game runs; the profiles of this "
                       "session go to players.xml.unsaved beside it. The log, "),
              std::string::npos)
        << box;
    std::filesystem::remove_all(UserFile("players.xml.bad.new"));
    box = Boxes(load);
    EXPECT_NE(box.find("is damaged. It is kept as players.xml.bad in the same folder, and the "
                       "profiles read from it are loaded."),
              std::string::npos)
        << box;
    for (const char* kept : {"players.xml.bad", "players.xml.bad.1"}) {
        std::filesystem::remove_all(UserFile(kept));
    }
}

} // namespace
} // namespace gamedatatest
