#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/text/Singleton.h"
#include "platform/system/Folders.h"
#include "support/TempDir.h"

// Runs a test in a fresh working folder with its own XDG data and cache
// homes, and with the ini cache, the log and the engine singletons (the file
// manager keeps the working folder it was made in) closed before and after.
class EngineFolderTest : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        work = temp.Path() / "work";
        std::filesystem::create_directories(work);
        SetEnv("XDG_DATA_HOME", (temp.Path() / "xdg-data").string());
        SetEnv("XDG_CACHE_HOME", (temp.Path() / "xdg-cache").string());
        currentDir = std::make_unique<testsupport::ScopedCurrentDir>(work);
        IniCloseAll();
        appDestroySingletons();
        LogClose();
    }

    void TearDown() override
    {
        IniCloseAll();
        appDestroySingletons();
        LogClose();
        LogSetEnabled(false);
        currentDir.reset();
        RestoreEnv();
    }

    // Writes a file into the working folder.
    std::filesystem::path WriteWork(const std::string& name, const std::string& bytes)
    {
        return temp.Write("work/" + name, bytes);
    }

    // Engine start-up's part: paths from the working folder, temp folder emptied.
    void StartEngine()
    {
        IniCloseAll();
        appInitConfigPaths();
        appClearFolder(appGetTempFolder().c_str());
    }

    static std::filesystem::path Native(const std::string& enginePath)
    {
        return platform::NativePath(enginePath);
    }

    void SetEnv(const char* name, const std::string& value)
    {
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name, value.c_str(), 1);
    }

    std::filesystem::path work;

private:
    void RestoreEnv()
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    std::unique_ptr<testsupport::ScopedCurrentDir> currentDir;
    std::map<std::string, std::optional<std::string>> saved;
};
