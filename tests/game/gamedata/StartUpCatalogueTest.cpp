// The program's start-up on the demo content: the descriptor files and the
// object catalogue are in the registry before the first frame.
#include "descriptors/EditorsManager.h"
#include "descriptors/KindEditor.h"
#include "engine/app/App.h"
#include "engine/app/AppState.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the whole program for a moment and checks what its registry holds at the first frame. The
// test hands appMain the game's own callbacks except for the frame, where LookAndClose copies what
// it needs into g_seen and asks the window to close. The checks come after appMain has returned
// and the global tables are released, so they work on these copies alone.
struct Seen {
    std::vector<std::string> files;
    int32_t descriptors = 0;
    int32_t oakType = 0;
    float oakTouchWidth = 0.0f;
    std::string oakImage;
    int32_t woodFactoryType = 0;
    bool levelLoaded = false;
};

// The frame callback gets no arguments, so its findings reach the test through this global.
Seen g_seen;

// Looks at the registry once, then closes the window.
int LookAndClose()
{
    const Game::EditorsManager& registry = *Game::gEditorsManager;
    for (const String& file : registry.LoadedFiles) {
        g_seen.files.push_back(file.Chars());
    }
    g_seen.descriptors = registry.Editors.Count();
    // The cast gives null both for a missing entry and for one of another kind. The oak fields
    // then keep their zeros and the checks at the end fail.
    if (const auto* oak =
            dynamic_cast<const Game::ObjectEditor*>(registry.Find(String("Objects\\Trees\\Oak")))) {
        g_seen.oakType = oak->GetType();
        g_seen.oakTouchWidth = oak->TouchWidth;
        g_seen.oakImage = oak->ImagePath.Chars();
    }
    g_seen.woodFactoryType = registry.Find(String("Objects\\Buildings\\WoodFactory1"))->GetType();
    g_seen.levelLoaded = registry.Find(String("Levels\\level_01")) != nullptr;
    // The message is only queued here, so the frame below still runs in full before the program
    // ends.
    platform::PostMessage(gAppState.window, platform::WM_CLOSE, 0, 0);
    return GameFrame();
}

TEST(StartUpCatalogue, TheGameStartsWithTheDescriptorFilesAndTheCatalogue)
{
    // The clock stands at 0 for the whole run, so nothing in the start-up depends on real time.
    platform::UseManualClock(0);
    {
        // The game finds its data relative to the current folder. The inner block ends the stay
        // there before the checks begin.
        testsupport::ScopedCurrentDir folder{std::filesystem::path(KELVORS_GAME_DIR)};
        InitGlobalTables();
        EXPECT_EQ(appMain("", GameCallbacks{GameInit, LookAndClose, OnWindowMessage, GameDone}), 0);
        ReleaseGlobalTables();
    }
    platform::UseSystemClock();
    // Comparing the whole vectors also checks the order of loading and that no further file was
    // read.
    EXPECT_EQ(g_seen.files,
              (std::vector<std::string>{"Data\\settings\\editors.bin", "Data\\settings\\texts.bin",
                                        "Data\\settings\\objects.bin"}));
    EXPECT_GT(g_seen.descriptors, 809);
    EXPECT_EQ(g_seen.oakType, 9);
    EXPECT_GT(g_seen.oakTouchWidth, 0.0f) << "the demo file's touch area";
    EXPECT_EQ(g_seen.oakImage, "Objects\\trees\\tree_1");
    EXPECT_EQ(g_seen.woodFactoryType, 15);
    // Level descriptors are not part of what the start-up loads.
    EXPECT_FALSE(g_seen.levelLoaded);
}

} // namespace
