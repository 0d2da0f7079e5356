#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <minizip/zip.h>

// Zip archives written by the zip library itself, as the tools that make
// packs and spreadsheets would write them.
struct ZipEntrySpec {
    std::string name;
    std::string bytes;
    bool deflated = false;
};

inline void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntrySpec>& entries)
{
    std::filesystem::create_directories(file.parent_path());
    zipFile zip = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr) << file;
    for (const ZipEntrySpec& entry : entries) {
        zip_fileinfo info{};
        int method = entry.deflated ? Z_DEFLATED : 0;
        int level = entry.deflated ? Z_DEFAULT_COMPRESSION : 0;
        ASSERT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0,
                                      nullptr, method, level),
                  ZIP_OK);
        ASSERT_EQ(
            zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())),
            ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// How many "Respack error" boxes a piece of code showed (the boxes go to
// standard error when nobody can answer them).
template <class F> int RespackErrorBoxes(F&& run)
{
    testing::internal::CaptureStderr();
    run();
    std::string output = testing::internal::GetCapturedStderr();
    int boxes = 0;
    for (size_t at = output.find("Respack error"); at != std::string::npos;
         at = output.find("Respack error", at + 1)) {
        ++boxes;
    }
    return boxes;
}
