#pragma once

// The game that the cases of one level-test suite share: its folders, and
// what its start left that a case may change and the next case must find as
// a new start would leave it.

#include "engine/EngineFolderTest.h"
#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace leveltest {

class SharedStart {
public:
    explicit SharedStart(std::string suiteName);

    // Right after the start: the descriptors loaded, the animation files
    // gathered and the user's files.
    void RememberStart();
    // The files a case wrote into the working folder, to be put back.
    void Wrote(const std::string& name) { written.insert(name); }
    // After a case: its files go and the build's own are linked again.
    void PutBackWritten();
    // Before the next case, with its level gone: the level files read since
    // the start are forgotten, the players and their files are back as the
    // start found them, and the settings tables are read anew.
    void RestoreStart() const;
    // Whether a case changed the current level's walk grid in place: the
    // resources keep it for the next load of that level.
    static bool WalkGridChanged();

    // The working folder, the current folder while the game runs.
    const std::filesystem::path& Work() const { return folder.work; }
    void SetEnv(const char* name, const std::string& value) { folder.SetEnv(name, value); }

    const std::string suite;
    bool started = false;

private:
    void ForgetLaterDescriptors() const;

    testsupport::TempDir temp;
    EngineFolder folder;
    std::set<std::string> written;
    int32_t loadedAtStart = 0;
    std::set<std::string> editorsAtStart;
    Array<String> animationFiles;
    std::map<std::filesystem::path, std::string> userFiles;
};

} // namespace leveltest
