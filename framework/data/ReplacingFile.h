#pragma once

#include <cstddef>
#include <string>

// Writes a disk file anew without ever leaving it half written: the bytes go
// to a temporary file beside it, which is flushed to the disk and only then
// renamed over the old file. Until Commit succeeds the old file stays as it
// was; a temporary file that is not committed is removed. A symbolic link is
// written through: the file it points to is replaced, and the link stays.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    // The file to replace, as an engine path (either separator, any case).
    bool Open(const std::string& enginePath);
    // All n bytes or false; after a failure nothing more is written.
    bool Write(const void* bytes, size_t n);
    // Flushes the temporary file to the disk and renames it over the file.
    bool Commit();

    // What failed and why, for the log; empty while nothing has.
    const std::string& Failure() const { return m_failure; }

private:
    bool Fail(const char* what);
    void Discard();

    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    bool m_temporaryExists = false;
    std::string m_failure;
};
