#pragma once

// A game folder made ready for a headless run: its own user and cache
// folders, the game folder as the working folder, the offscreen drivers
// without SDL's watch for joysticks plugged in, and the sound that follows
// the game clock without an output. Standard output
// goes to standard error meanwhile, since the engine prints its console
// lines there and the callers' output is theirs. Everything is as it was
// afterwards.

#include "platform/sound/SoundDevice.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace levelplay {

class PlaySession {
public:
    // Throws std::filesystem::filesystem_error for a missing folder, before
    // anything is changed.
    explicit PlaySession(const std::filesystem::path& gameFolder);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_home;
    platform::SoundOutput m_output;
    int m_stdout = -1;
    std::map<std::string, std::optional<std::string>> m_saved;
};

} // namespace levelplay
