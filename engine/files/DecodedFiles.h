#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>

// Files decoded once for a program that starts the game many times over the
// same data (the tests, the level tools): a later start takes a file's
// decoded form from here while the file on disk is the same, unchanged one.
// Off unless the program turns it on: the game starts once, and a second
// copy of every decoded file would only cost it memory.
namespace decodedfiles {

void Keep(bool on);
bool Kept();

// A file as it lies on disk: which file it is (whatever links lead to it),
// its size and time of change.
struct FileKey {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;

    bool operator<(const FileKey& other) const
    {
        return std::tie(device, inode, size, changedSeconds, changedNanoseconds) <
               std::tie(other.device, other.inode, other.size, other.changedSeconds,
                        other.changedNanoseconds);
    }
};

// The key of the file that opening the engine path reads (searched as an
// opening would); none while nothing is kept, when the file is not on disk,
// or when it changed too recently to tell a next change by its time.
std::optional<FileKey> KeyOf(std::string_view enginePath);

// One kind of decoded file; files may be decoded on the sound thread too.
template <class T> class Store {
public:
    std::shared_ptr<const T> Find(const FileKey& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : found->second;
    }

    void Add(const FileKey& key, std::shared_ptr<const T> decoded)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.insert_or_assign(key, std::move(decoded));
    }

private:
    std::mutex m_mutex;
    std::map<FileKey, std::shared_ptr<const T>> m_entries;
};

} // namespace decodedfiles
