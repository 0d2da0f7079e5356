#include "tools/levelplay/LevelTrace.h"

#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/text/Singleton.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "objects/GameObject.h"
#include "platform/sound/SoundDevice.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace levelplay {

namespace {

namespace fs = std::filesystem;

// The run's own user, cache and working folders, and the sound that follows
// the game clock without an output; everything as it was afterwards.
class TraceSession {
public:
    explicit TraceSession(const fs::path& gameFolder)
        : m_folder(fs::current_path()), m_output(platform::DefaultSoundOutput())
    {
        // A missing folder fails here, before anything is changed.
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
        platform::SetDefaultSoundOutput(platform::SoundOutput::Clock);
        // The engine prints its console lines on standard output, which
        // belongs to the trace: they go to standard error meanwhile.
        std::fflush(stdout);
        m_stdout = dup(STDOUT_FILENO);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        CloseEngineFiles();
    }
    ~TraceSession()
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
    TraceSession(const TraceSession&) = delete;
    TraceSession& operator=(const TraceSession&) = delete;

private:
    static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME",
                                                 "MESA_SHADER_CACHE_DISABLE", "SDL_VIDEODRIVER",
                                                 "SDL_AUDIODRIVER"};

    static fs::path MakeHome(const fs::path& back)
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
    static void CloseEngineFiles()
    {
        IniCloseAll();
        appDestroySingletons();
        LogClose();
    }

    fs::path m_folder;
    fs::path m_home;
    platform::SoundOutput m_output;
    int m_stdout = -1;
    std::map<std::string, std::optional<std::string>> m_saved;
};

// The virtual-screen point of an object's touch centre; the level's is the
// middle of the screen.
struct ScreenPoint {
    int x;
    int y;
};

ScreenPoint TouchCentre(Game::GameObject* object, const Game::Level& level)
{
    if (object == nullptr) {
        return {512, 384};
    }
    const FloatRect area = object->TouchArea();
    FloatPoint centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (object->IsInCameraSpace()) {
        const FloatPoint offset = level.CameraOffset();
        centre = {centre.x + offset.x, centre.y + offset.y};
    }
    return {static_cast<int>(centre.x), static_cast<int>(centre.y)};
}

// Just above the touch area: the pointer leaves the object.
ScreenPoint AboveTouchArea(Game::GameObject* object, const Game::Level& level)
{
    const ScreenPoint centre = TouchCentre(object, level);
    const float half = object != nullptr ? object->TouchArea().height * 0.5f : 384.0f;
    return {centre.x, centre.y - static_cast<int>(half) - 1};
}

std::string CheckScript(const TraceRequest& request, const TraceObserver& observer)
{
    for (const TraceAction& action : request.actions) {
        if (action.TargetsObject() && action.argument != "-" && !observer.Knows(action.argument)) {
            return "unknown object: " + action.argument;
        }
        if (action.kind == ActionKind::Key && !IsKeyName(action.argument)) {
            return "unknown key: " + action.argument;
        }
    }
    return {};
}

void Perform(const TraceAction& action, const TraceObserver& observer, const Game::Level& level,
             std::ostream& err)
{
    Game::GameObject* target = nullptr;
    if (action.TargetsObject() && action.argument != "-") {
        target = observer.Find(action.argument);
        if (target == nullptr) {
            err << "gone before its action: " << action.argument << '\n';
            return;
        }
    }
    const ScreenPoint at = TouchCentre(target, level);
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::RightClick:
        // A click reaches an object only once the pointer is over it.
        PostMove(at.x, at.y);
        PostClick(at.x, at.y, action.kind == ActionKind::RightClick);
        break;
    case ActionKind::Hover:
        PostMove(at.x, at.y);
        break;
    case ActionKind::Leave: {
        const ScreenPoint off = AboveTouchArea(target, level);
        PostMove(off.x, off.y);
        break;
    }
    case ActionKind::Press:
        PostMove(action.x, action.y);
        PostClick(action.x, action.y, false);
        break;
    case ActionKind::Key:
        PostKey(action.argument);
        break;
    case ActionKind::Type:
        PostText(action.argument);
        break;
    }
}

int RunSteps(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    if (request.level < 1 || request.level > gGame->levelsInfo.Count()) {
        err << "no level " << request.level << " in the level table\n";
        return 2;
    }
    ObjectTable::Instance->randomState = request.seed;
    Game::Level& level = LoadLevel(request.level);
    DropTutorial(level);
    TraceObserver observer;
    observer.Start(level);
    if (const std::string problem = CheckScript(request, observer); !problem.empty()) {
        err << problem << '\n';
        return 2;
    }
    observer.PrintStart(out);
    size_t next = 0;
    std::vector<TraceAction> actions = request.actions;
    std::stable_sort(
        actions.begin(), actions.end(),
        [](const TraceAction& a, const TraceAction& b) { return a.timeMs < b.timeMs; });
    for (uint32_t time = kStepMs; time <= request.durationMs; time += kStepMs) {
        Game::Level& current = CurrentLevel();
        for (; next < actions.size() && actions[next].timeMs <= time; ++next) {
            Perform(actions[next], observer, current, err);
        }
        Step(false);
        if (gGame->currentLevel.IsNull()) {
            err << "the level ended at " << FormatTime(time) << '\n';
            break;
        }
        observer.AfterStep(CurrentLevel(), time, out);
    }
    return 0;
}

int RunGame(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    if (!StartGame()) {
        err << "the game could not start in " << request.gameFolder << '\n';
        return 1;
    }
    int status = 1;
    try {
        status = RunSteps(request, out, err);
    } catch (const std::exception& error) {
        err << "level " << request.level << ": " << error.what() << '\n';
    }
    StopGame();
    return status;
}

} // namespace

int TraceLevel(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    // Written once standard output is the trace's again.
    std::ostringstream trace;
    int status = 1;
    try {
        TraceSession session(request.gameFolder);
        status = RunGame(request, trace, err);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
    }
    out << trace.str();
    return status;
}

} // namespace levelplay
