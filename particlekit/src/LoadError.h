#pragma once

#include <stdexcept>

namespace PyroParticles {

// Why an effect file could not be loaded; never leaves the library.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace PyroParticles
