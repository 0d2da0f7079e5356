#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class cFileArchive;

class cBaseReader {
public:
    virtual ~cBaseReader() = default;
};

// Where an entry's bytes lie: offset within the window (just past the entry's
// local header) and size.
struct sPackEntry {
    uint32_t offset;
    uint32_t size;
};

// The resource pack: a zip archive of stored entries, possibly lying inside a
// larger file (the window). Opening reads the archive's directory into an
// index; entries are then read straight from the pack file by offset.
class cZipReader : public cBaseReader {
public:
    // A null name keeps the pack path, offset and size 0 keep the window (a
    // window size of 0 takes the rest of the file). A relative path is taken
    // against the working folder. Failures show the "Respack error" box; what
    // was indexed before a failure stays. True when the whole directory was
    // indexed.
    bool Open(const char* name, uint32_t offset, uint32_t size);

    // Keys are compared as PackKey forms.
    bool Contains(std::string_view key) const;
    int GetEntrySize(std::string_view key) const;
    // A file on a fresh stream of the pack file; null for an absent entry.
    cFileArchive* OpenEntry(std::string_view key) const;

    const std::unordered_map<std::string, sPackEntry>& Entries() const { return m_entries; }
    const std::string& Path() const { return m_path; }

private:
    friend struct PackWindow;

    std::string m_path = "data.zip";
    uint32_t m_windowOffset = 0;
    uint32_t m_windowSize = 0;
    uint32_t m_position = 0; // within the window, while the directory is read
    std::unordered_map<std::string, sPackEntry> m_entries;
};

// An entry name as the index keeps it: A to Z lower-cased, slashes turned
// into backslashes.
std::string PackKey(std::string_view name);
