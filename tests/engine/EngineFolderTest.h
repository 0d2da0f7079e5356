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

// The engine's folders under a root: the working folder root/work as the
// current folder, XDG data and cache homes of its own, and the ini cache, the
// log and the engine singletons (the file manager keeps the working folder it
// was made in) closed on entry and on leaving. Environment variables set
// through it are put back on leaving.
class EngineFolder {
public:
    explicit EngineFolder(const std::filesystem::path& root) : work(root / "work")
    {
        std::filesystem::create_directories(work);
        SetEnv("XDG_DATA_HOME", (root / "xdg-data").string());
        SetEnv("XDG_CACHE_HOME", (root / "xdg-cache").string());
        currentDir = std::make_unique<testsupport::ScopedCurrentDir>(work);
        CloseEngine();
    }

    ~EngineFolder()
    {
        CloseEngine();
        LogSetEnabled(false);
        currentDir.reset();
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    EngineFolder(const EngineFolder&) = delete;
    EngineFolder& operator=(const EngineFolder&) = delete;

    void SetEnv(const char* name, const std::string& value)
    {
        Save(name);
        setenv(name, value.c_str(), 1);
    }

    void UnsetEnv(const char* name)
    {
        Save(name);
        unsetenv(name);
    }

    const std::filesystem::path work;

private:
    void Save(const char* name)
    {
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
    }

    static void CloseEngine()
    {
        IniCloseAll();
        appDestroySingletons();
        LogClose();
    }

    std::unique_ptr<testsupport::ScopedCurrentDir> currentDir;
    std::map<std::string, std::optional<std::string>> saved;
};

// Runs a test in a fresh engine folder of its own (above).
class EngineFolderTest : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        folder = std::make_unique<EngineFolder>(temp.Path());
        work = folder->work;
    }

    void TearDown() override { folder.reset(); }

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

    void SetEnv(const char* name, const std::string& value) { folder->SetEnv(name, value); }
    void UnsetEnv(const char* name) { folder->UnsetEnv(name); }

    std::filesystem::path work;

private:
    std::unique_ptr<EngineFolder> folder;
};
