/*
 * Loads a whole file into memory by seeking to its end for the size and then reading it in one go.
 * The file closes itself on every return path.
 */
#include "platform/window/FileBytes.h"

#include "platform/system/RegularFile.h"

#include <memory>

namespace platform {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, size_t maxBytes,
                                                  std::string& error)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenRegularFile(path, "rb"),
                                                               std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const long size = std::ftell(file.get());
    // The size is checked before the buffer is allocated, so an oversized file costs no memory. A
    // failed ftell gives a negative size and ends here too.
    if (size < 0 || static_cast<uint64_t>(size) > maxBytes) {
        error = "file too large";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::rewind(file.get());
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
