#include "engine/files/DiskPath.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/files/FilePaths.h"

namespace fs = std::filesystem;

namespace {

// A folder's entries by their lower-case names (the smallest name where
// several share one), as listed when the folder last changed at `changed`.
// A listing is trusted while the folder's time stays the same, unless the
// folder changed within the tick of the listing itself: a later change in
// that tick would leave its time as it was.
struct Listing {
    fs::file_time_type changed;
    bool settled = false;
    std::unordered_map<std::string, std::string> byLower;
};

// Folders listed before more than this many are forgotten at once: the
// tests' working folders come and go within one process.
constexpr size_t kMaxListings = 512;

// Files may be opened from the sound thread as well as the main thread.
struct ResolvedPaths {
    std::mutex mutex;
    std::unordered_map<std::string, std::string> byWritten;
    std::unordered_map<std::string, Listing> listings;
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

// Whether the folder's last change lies far enough in the past that no later
// change can share its time stamp (which the file system takes from a clock
// that moves in ticks of a few milliseconds).
bool Settled(fs::file_time_type changed)
{
    return fs::file_time_type::clock::now() - changed > std::chrono::milliseconds(50);
}

Listing ListFolder(const std::string& folder, fs::file_time_type changed)
{
    Listing listing;
    listing.changed = changed;
    listing.settled = Settled(changed);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        auto [at, added] = listing.byLower.try_emplace(AsciiLower(name), name);
        if (!added && name < at->second) {
            at->second = std::move(name);
        }
    }
    return listing;
}

// The entry of the folder whose name matches without regard to case; the
// smallest such name when several do, so that the choice never varies. The
// folder's listing is kept while the folder stays unchanged.
std::optional<std::string> FindEntryNoCase(const std::string& path, std::string_view name)
{
    std::error_code ec;
    // Relative folders are kept by their absolute path: the working folder
    // may change between two lookups.
    const std::string folder = fs::absolute(path.empty() ? "." : path, ec).string();
    const fs::file_time_type changed = fs::last_write_time(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        return std::nullopt;
    }
    auto known = g_resolved.listings.find(folder);
    if (known == g_resolved.listings.end() || !known->second.settled ||
        known->second.changed != changed) {
        if (known == g_resolved.listings.end() && g_resolved.listings.size() >= kMaxListings) {
            g_resolved.listings.clear();
        }
        known = g_resolved.listings.insert_or_assign(folder, ListFolder(folder, changed)).first;
    }
    auto found = known->second.byLower.find(AsciiLower(name));
    if (found == known->second.byLower.end()) {
        return std::nullopt;
    }
    return found->second;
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
