#pragma once

#include <filesystem>

namespace testsupport {

// What can stand in a file's place and read as nothing.
enum class Unreadable {
    Empty,
    Folder,
    Huge, // 3 GB, sparse: nothing is written
};

// Puts it at the path in place of whatever stood there, folders made.
void MakeUnreadable(const std::filesystem::path& at, Unreadable kind);

// The reason the file layer gives for it.
const char* UnreadableReason(Unreadable kind);

} // namespace testsupport
