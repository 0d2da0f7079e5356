#pragma once

#include <string>

#include "engine/EngineFolderTest.h"
#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "framework/media/Resources.h"
#include "support/TempDir.h"

// The engine started in a fresh folder with its log on; the resource caches
// are emptied after each test.
class MediaTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        WriteWork("game.ini", "[main]\nlog=1\n");
        StartEngine();
        LogSetEnabled(true);
    }
    void TearDown() override
    {
        Resources::Clear();
        EngineFolderTest::TearDown();
    }

    // What the log holds so far.
    std::string Log()
    {
        LogClose();
        return testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    }
};
