#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"

#include <string>

namespace datatool {

// The profiles of a players.xml as the game reads them.
struct Profiles {
    Array<Handle> players;
    Handle current;
};

// False when the file cannot be read.
bool ReadProfiles(const std::string& path, Profiles& profiles);
// The profiles written as the game saves them; false when that fails.
bool WriteProfiles(const std::string& path, const Profiles& profiles);
// A float in its shortest exact form.
std::string Shortest(float value);

} // namespace datatool
