#include "FileBytes.h"

#include "LoadError.h"

#include <fstream>
#include <iterator>

namespace PyroParticles {

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw LoadError(path + ": cannot open");
    }
    std::string bytes;
    char chunk[4096];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > maxBytes) {
            throw LoadError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
        }
    }
    if (file.bad()) {
        throw LoadError(path + ": read failed");
    }
    return bytes;
}

} // namespace PyroParticles
