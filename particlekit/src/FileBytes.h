#pragma once

#include <cstddef>
#include <string>

namespace PyroParticles {

// The whole file; LoadError when it cannot be read or is over maxBytes.
std::string ReadFileBytes(const std::string& path, std::size_t maxBytes);

} // namespace PyroParticles
