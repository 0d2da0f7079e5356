#include "engine/files/DiskPath.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/files/FilePaths.h"

namespace fs = std::filesystem;

namespace {

// Files may be opened from the sound thread as well as the main thread.
struct ResolvedPaths {
    std::mutex mutex;
    std::unordered_map<std::string, std::string> byWritten;
};

ResolvedPaths g_resolved;

std::string Normalised(std::string_view path)
{
    std::string native;
    native.reserve(path.size());
    for (char c : path) {
        if (c == '\\') {
            c = '/';
        }
        if (c != '/' || native.empty() || native.back() != '/') {
            native += c;
        }
    }
    return native;
}

bool OnDisk(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string Join(const std::string& folder, std::string_view name)
{
    if (folder.empty()) {
        return std::string(name);
    }
    return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

// The entry of the folder whose name matches without regard to case; the
// smallest such name when several do, so that the choice never varies.
std::optional<std::string> FindEntryNoCase(const std::string& folder, std::string_view name)
{
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) {
        return std::nullopt;
    }
    std::optional<std::string> best;
    for (const fs::directory_entry& entry : it) {
        std::string entryName = entry.path().filename().string();
        if (EqualsNoCase(entryName, name) && (!best || entryName < *best)) {
            best = entryName;
        }
    }
    return best;
}

std::vector<std::string_view> Components(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        end = end == std::string_view::npos ? path.size() : end;
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> ResolveNoCase(const std::string& path, bool forCreate)
{
    std::vector<std::string_view> parts = Components(path);
    std::string resolved = path.starts_with('/') ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string candidate = Join(resolved, parts[i]);
        if (parts[i] == "." || parts[i] == ".." || OnDisk(candidate)) {
            resolved = candidate;
        } else if (std::optional<std::string> found = FindEntryNoCase(resolved, parts[i])) {
            resolved = Join(resolved, *found);
        } else if (forCreate && i + 1 == parts.size()) {
            resolved = candidate;
        } else {
            return std::nullopt;
        }
    }
    return resolved;
}

} // namespace

std::string DiskResolve(std::string_view enginePath, bool forCreate)
{
    std::string native = Normalised(enginePath);
    if (native.empty() || OnDisk(native)) {
        return native;
    }
    std::lock_guard<std::mutex> lock(g_resolved.mutex);
    auto cached = g_resolved.byWritten.find(native);
    if (cached != g_resolved.byWritten.end()) {
        if (OnDisk(cached->second)) {
            return cached->second;
        }
        g_resolved.byWritten.erase(cached);
    }
    std::optional<std::string> resolved = ResolveNoCase(native, forCreate);
    if (!resolved) {
        return native;
    }
    if (OnDisk(*resolved)) {
        g_resolved.byWritten[native] = *resolved;
    }
    return *resolved;
}
