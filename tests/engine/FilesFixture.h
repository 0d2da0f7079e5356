#pragma once

#include <string>

#include "EngineFolderTest.h"
#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/text/Localisation.h"

// An engine started in a fresh working folder, with no language chosen.
class FilesTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
    }

    void TearDown() override
    {
        appSetLanguage("");
        EngineFolderTest::TearDown();
    }

    static cFileManager& Files() { return *cFileManager::Instance(); }

    // The whole file as FileLoad gives it; "<none>" when it gives nothing.
    static std::string Load(const std::string& name)
    {
        void* data = nullptr;
        int size = FileLoad(name.c_str(), &data);
        std::string bytes = data ? std::string(static_cast<char*>(data), size) : "<none>";
        EngineFree(data);
        return bytes;
    }

    static std::string WorkingFolder() { return appGetCurrentFolder(); }
};
