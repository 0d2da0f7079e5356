/*
 * Writes the input to the working folder, reads it back as a directory tree and searches that
 * tree.
 */
#include "fuzz/support/FuzzTarget.h"

#include "framework/data/DirectoryInfo.h"

namespace {

void Walk(const DirectoryInfo& node)
{
    // Each node gets its own list, so results never pile up across the recursion.
    Array<String> found;
    node.CollectFiles(String(".pyro"), found);
    for (const DirectoryInfo& child : node.children) {
        Walk(child);
    }
}

} // namespace

// The data folder's directory index.
KELVORS_FUZZ_TARGET(dirindex)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile("directories.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    Walk(DirectoryInfo::Read(String("directories.xml")));
}
