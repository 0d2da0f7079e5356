// The folders and configuration files of the run.
#include "engine/config/Config.h"

#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "platform/system/Folders.h"

namespace {

// The result of one appInitConfigPaths run, replaced as a whole.
struct ConfigPaths {
    bool ready = false;
    std::string current;
    std::string user;
    std::string local;
    std::string temp;
    std::string gameIni;
    std::string profileIni;
};

ConfigPaths g_paths;

const ConfigPaths& Paths()
{
    // The first getter call sets everything up. appInitConfigPaths must not use these getters
    // itself: ready is still false while it runs, so the call would recurse without end.
    if (!g_paths.ready) {
        appInitConfigPaths();
    }
    return g_paths;
}

std::string WithBackslashes(std::string path)
{
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// [main] path, or else [main] name with everything but ASCII letters and
// digits turned into "_".
std::string UserSubFolder()
{
    // Opened by its relative name because appGetGameIniPath would lead back into the unfinished
    // setup through Paths.
    std::string path = IniGetString("game.ini", "main", "path", "");
    if (!path.empty()) {
        return WithBackslashes(path);
    }
    std::string name = IniGetString("game.ini", "main", "name", "");
    for (char& c : name) {
        // Works byte by byte: "My Game 2" becomes "My_Game_2", and a UTF-8 character of two bytes
        // becomes two underscores.
        if (!IsAsciiLetterOrDigit(c)) {
            c = '_';
        }
    }
    return name;
}

std::string CreatedFolder(const std::string& systemFolder, const std::string& subFolder)
{
    std::string folder = appJoinPath(systemFolder, subFolder);
    appCreateFolder(folder.c_str());
    return folder;
}

} // namespace

void appInitConfigPaths()
{
    ConfigPaths paths;
    // Joining with an empty name only adds the trailing backslash.
    paths.current = appJoinPath(platform::CurrentFolder(), "");
    std::string subFolder = UserSubFolder();
    paths.user = CreatedFolder(platform::UserDataHome(), subFolder);
    std::string cacheHome = platform::UserCacheHome();
    // Without a cache folder, local data shares the user folder. The temporary folder sits inside
    // this one, so it has to come after.
    paths.local = cacheHome.empty() ? paths.user : CreatedFolder(cacheHome, subFolder);
    paths.temp = CreatedFolder(paths.local, "com.dunmeli.tavoengine.temp");
    paths.profileIni = appJoinPath(paths.user, "profgame.ini");
    paths.gameIni = appJoinPath(paths.current, "game.ini");
    paths.ready = true;
    // Published in one step at the end, so g_paths is never marked ready with fields still unset.
    g_paths = paths;
}

std::string appGetCurrentFolder()
{
    return Paths().current;
}

std::string appGetUserFolder()
{
    return Paths().user;
}

std::string appGetLocalUserFolder()
{
    return Paths().local;
}

std::string appGetTempFolder()
{
    return Paths().temp;
}

std::string appGetGameIniPath()
{
    return Paths().gameIni;
}

std::string appGetProfileIniPath()
{
    return Paths().profileIni;
}

std::string appJoinPath(std::string_view a, std::string_view b)
{
    std::string joined(a);
    // "a" and "b" give "a\b". An empty first part adds no separator, which keeps a relative path
    // relative.
    if (!joined.empty() && joined.back() != '/' && joined.back() != '\\') {
        joined += '\\';
    }
    joined += b;
    return joined;
}

bool appCreateFolder(const char* path)
{
    return path && platform::CreateFolders(WithBackslashes(path));
}

bool appClearFolder(const char* path)
{
    return path && platform::DeleteFilesIn(path);
}

void appReadLogVerbosity()
{
    // Level 1 applies while the user folder and the file are looked up; the stored value, or 0
    // without one, then replaces it.
    EngineSetVerbosity(1);
    std::string file = appGetUserFolder() + "/" + "TavoEngine.ini";
    EngineSetVerbosity(IniGetInt(file.c_str(), "TavoEngine", "verbose", 0));
}
