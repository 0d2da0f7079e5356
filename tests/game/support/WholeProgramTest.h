#pragma once

// The whole program run in-process on the built game folder, as its entry
// runs it, on the manual clock: the frame function given drives it and closes
// the window when it is done.
#include "../../engine/EngineFolderTest.h"
#include "engine/app/App.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "platform/system/Clock.h"

#include <filesystem>

namespace gametest {

class WholeProgramTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        platform::UseManualClock(0);
    }
    void TearDown() override
    {
        platform::UseSystemClock();
        EngineFolderTest::TearDown();
    }
    // The program's result.
    static int RunProgram(int (*frame)())
    {
        testsupport::ScopedCurrentDir folder{std::filesystem::path(KELVORS_GAME_DIR)};
        InitGlobalTables();
        const int result = appMain("", GameCallbacks{GameInit, frame, OnWindowMessage, GameDone});
        ReleaseGlobalTables();
        return result;
    }
};

} // namespace gametest
