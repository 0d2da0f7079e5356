/*
 * Replaces a path with an empty file, a folder or an oversized file, and gives the matching reason
 * text for tests to compare.
 */
#include "UnreadableFiles.h"

#include <cstdint>
#include <fstream>

namespace testsupport {

void MakeUnreadable(const std::filesystem::path& at, Unreadable kind)
{
    std::filesystem::remove_all(at);
    std::filesystem::create_directories(at.parent_path());
    if (kind == Unreadable::Folder) {
        std::filesystem::create_directory(at);
        return;
    }
    std::ofstream{at};
    if (kind == Unreadable::Huge) {
        // 3 << 30 is 3221225472 bytes, past the 2 GB limit named below; a 32-bit int could not
        // hold it, hence the cast.
        std::filesystem::resize_file(at, uintmax_t{3} << 30);
    }
}

const char* UnreadableReason(Unreadable kind)
{
    switch (kind) {
    case Unreadable::Empty:
        return "it is empty";
    case Unreadable::Folder:
        return "it is a folder";
    case Unreadable::Huge:
        return "it is larger than 2 GB";
    }
    return "";
}

} // namespace testsupport
