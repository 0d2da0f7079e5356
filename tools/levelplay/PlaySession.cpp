#include "tools/levelplay/PlaySession.h"

#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/text/Singleton.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace levelplay {

namespace {

namespace fs = std::filesystem;

constexpr const char* kVariables[] = {
    "XDG_DATA_HOME",   "XDG_CACHE_HOME",  "MESA_SHADER_CACHE_DISABLE",
    "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_AUTO_UPDATE_JOYSTICKS"};

fs::path MakeHome(const fs::path& back)
{
    std::string pattern = (fs::temp_directory_path() / "kelvors-trace-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        const int error = errno;
        fs::current_path(back);
        throw std::system_error(error, std::generic_category(), "no temporary folder");
    }
    return pattern;
}

// The file manager keeps the folder it was made in, the ini cache the files.
void CloseEngineFiles()
{
    IniCloseAll();
    appDestroySingletons();
    LogClose();
}

} // namespace

PlaySession::PlaySession(const fs::path& gameFolder)
    : m_folder(fs::current_path()), m_output(platform::DefaultSoundOutput())
{
    fs::current_path(gameFolder);
    m_home = MakeHome(m_folder);
    for (const char* name : kVariables) {
        const char* value = std::getenv(name);
        m_saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (m_home / "cache").c_str(), 1);
    // The engine empties its cache folder, where the GL driver would keep shaders.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL would look for joysticks plugged in at every pump of the events, a
    // system call each step; the engine updates the joysticks it reads itself.
    setenv("SDL_AUTO_UPDATE_JOYSTICKS", "0", 0);
    platform::SetDefaultSoundOutput(platform::SoundOutput::Clock);
    std::fflush(stdout);
    m_stdout = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    CloseEngineFiles();
}

PlaySession::~PlaySession()
{
    CloseEngineFiles();
    std::fflush(stdout);
    dup2(m_stdout, STDOUT_FILENO);
    close(m_stdout);
    LogSetEnabled(false);
    platform::SetDefaultSoundOutput(m_output);
    std::error_code ignored;
    fs::current_path(m_folder, ignored);
    for (const auto& [name, value] : m_saved) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    fs::remove_all(m_home, ignored);
}

} // namespace levelplay
