#include "fuzz/support/FuzzTarget.h"

#include "engine/files/ZipMemory.h"

// A zip archive held in memory (the translations spreadsheet is read so):
// every entry read whole.
KELVORS_FUZZ_TARGET(zipmem)
{
    unzFile zip = ZipOpenFromMemory(data, size);
    if (zip == nullptr) {
        return;
    }
    std::vector<std::string> names;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK && names.size() < 64;
         at = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info info{};
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) ==
            UNZ_OK) {
            names.emplace_back(name);
        }
    }
    names.emplace_back("content.xml");
    for (const std::string& name : names) {
        std::string bytes;
        ZipReadEntry(zip, name.c_str(), bytes);
    }
    unzClose(zip);
}
