#pragma once

#include <string>
#include <string_view>

// The file-system path for an engine path. Separators become '/', runs of them
// one; a path that does not exist as written is looked up one component at a
// time without regard to ASCII case, and what was found is remembered (and
// looked up again once it has gone). For a file about to be created only its
// folders need to exist. Without a match the path comes back as written.
std::string DiskResolve(std::string_view enginePath, bool forCreate);
