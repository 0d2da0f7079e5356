/*
 * Gives tests throwaway folders and the means to fill, mirror and enter them. TempDir makes its
 * folder on construction and deletes it on destruction, so paths handed out by Write are good just
 * as long as the object lives. LinkTree mirrors one level of a folder with symlinks, and Unlink
 * opens that mirror level by level where a test wants a file of its own.
 */
#include "TempDir.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace testsupport {

TempDir::TempDir()
{
    static std::atomic<int> counter{0};
    // The pid separates test processes running at once and the counter separates folders within
    // one process.
    m_path = std::filesystem::temp_directory_path() /
             ("kelvors-tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Pids are reused, so a folder left by a killed run could carry the same name.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    std::error_code ec;
    // A test may have taken away its own rights to the folder, which would stop the removal. The
    // error_code overloads keep a failure from throwing out of the destructor.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view bytes) const
{
    auto file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::string TempDir::Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ScopedCurrentDir::ScopedCurrentDir(const std::filesystem::path& dir)
    : m_previous(std::filesystem::current_path())
{
    std::filesystem::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir()
{
    std::error_code ec;
    std::filesystem::current_path(m_previous, ec);
}

void LinkTree(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(from)) {
        // The link stores entry.path() as it stands, so from should be absolute: a relative target
        // would be resolved from the link's own folder.
        std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }
}

void Unlink(const std::filesystem::path& root, const std::filesystem::path& name)
{
    std::filesystem::path at = root;
    // For name "a/b/f" with root/a a link, a becomes a real folder of links. That makes a/b a link
    // in turn, which the next round opens the same way, and last the link f goes.
    for (const std::filesystem::path& part : name.parent_path()) {
        at /= part;
        if (std::filesystem::is_symlink(at)) {
            const std::filesystem::path target = std::filesystem::read_symlink(at);
            std::filesystem::remove(at);
            LinkTree(target, at);
        }
    }
    std::filesystem::remove(root / name);
}

} // namespace testsupport
