/*
 * Finds the user's folders from the environment, with the user database as second source for the
 * home, and wraps a few file-system operations. The XDG lookups fall back on HomeFolder and then
 * pass through CreateFolders. An empty string stands for a folder that could not be found.
 */
#include "platform/system/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

// A program started without HOME (by a service, or with a cleared
// environment) still has a home in the user database.
std::string HomeFromUserDatabase()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call can return 0 and still leave found null when the user has no entry, so both are
    // checked. The entry's strings lie in buffer, hence the copy on return.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !IsAbsolute(found->pw_dir)) {
        return {};
    }
    return found->pw_dir;
}

// XDG asks for relative values to be ignored.
std::string XdgHome(const char* variable, const char* fallbackUnderHome)
{
    const char* value = std::getenv(variable);
    if (IsAbsolute(value)) {
        return value;
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : (fs::path(home) / fallbackUnderHome).string();
}

std::string CreatedXdgHome(const char* variable, const char* fallbackUnderHome)
{
    std::string folder = XdgHome(variable, fallbackUnderHome);
    if (!folder.empty()) {
        CreateFolders(folder);
    }
    return folder;
}

} // namespace

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return IsAbsolute(home) ? std::string(home) : HomeFromUserDatabase();
}

std::string CurrentFolder()
{
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return ec ? std::string() : current.string();
}

std::string UserDataHome()
{
    return CreatedXdgHome("XDG_DATA_HOME", ".local/share");
}

std::string UserCacheHome()
{
    return CreatedXdgHome("XDG_CACHE_HOME", ".cache");
}

std::string NativePath(std::string_view path)
{
    std::string native(path);
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

bool CreateFolders(std::string_view path)
{
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    fs::path folder(NativePath(path));
    fs::create_directories(folder, ec);
    // create_directories also returns false for a folder that already exists, so the answer comes
    // from looking afterwards.
    return fs::is_directory(folder, ec);
}

bool DeleteFilesIn(std::string_view path)
{
    std::error_code ec;
    fs::directory_iterator it(NativePath(path), ec);
    if (ec) {
        return false;
    }
    bool allDeleted = true;
    for (const fs::directory_entry& entry : it) {
        // is_directory follows links, so a link to a folder needs the second test; it is then
        // removed as a link and its target stays.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            continue;
        }
        // remove stands left of && so that one failure does not keep later entries from being
        // tried.
        allDeleted = fs::remove(entry.path(), ec) && allDeleted;
    }
    return allDeleted;
}

bool IsFolder(std::string_view path)
{
    std::error_code ec;
    return fs::is_directory(NativePath(path), ec);
}

} // namespace platform
