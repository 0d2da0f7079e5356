#pragma once

#include <string>
#include <string_view>

namespace platform {

// The process's current folder, without a trailing separator.
std::string CurrentFolder();

// The user's home folder: $HOME, or else (unset or relative) the one the
// user database names; empty when neither gives an absolute path.
std::string HomeFolder();

// Per-user folders of the XDG base-directory scheme, created when missing:
// the data home ($XDG_DATA_HOME or ~/.local/share) stands for the roaming
// application-data folder, the cache home ($XDG_CACHE_HOME or ~/.cache) for
// the local one. Empty when neither the variable nor a home folder is known.
std::string UserDataHome();
std::string UserCacheHome();

// Engine paths use backslashes as data files do; the file system wants '/'.
std::string NativePath(std::string_view path);

// Creates the folder and its missing parents; true when it exists afterwards.
bool CreateFolders(std::string_view path);

// Deletes every non-folder entry directly inside the folder; subfolders stay.
bool DeleteFilesIn(std::string_view path);

bool IsFolder(std::string_view path);

} // namespace platform
