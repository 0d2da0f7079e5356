#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testsupport {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    // Writes a file (creating its folders) and returns its full path.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;
    static std::string Read(const std::filesystem::path& file);

private:
    std::filesystem::path m_path;
};

// Fixture form: each test gets its own TempDir as `temp`.
class TempDirTest : public testing::Test {
protected:
    TempDir temp;
};

// A real folder holding a link to every entry of from.
void LinkTree(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes root/name free for a file of the test's own: the linked folders on
// its way become real folders of links and the name's own link goes, so that
// nothing is written into the linked originals.
void Unlink(const std::filesystem::path& root, const std::filesystem::path& name);

// Runs a scope with the working directory changed, restoring it after.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::filesystem::path& dir);
    ~ScopedCurrentDir();
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    std::filesystem::path m_previous;
};

} // namespace testsupport
