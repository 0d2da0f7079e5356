#include "fuzz/support/FuzzTarget.h"

#include "engine/files/cFileArchive.h"
#include "engine/files/cZipReader.h"

#include <memory>

// The resource pack, opened from its file; every indexed entry read back.
KELVORS_FUZZ_TARGET(zippack)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile("fuzz.zip", std::string_view(reinterpret_cast<const char*>(data), size));
    cZipReader pack;
    pack.Open("fuzz.zip", 0, 0);
    for (const auto& [key, entry] : pack.Entries()) {
        std::unique_ptr<cFileArchive> file(pack.OpenEntry(key));
        char bytes[4096];
        while (file != nullptr && file->GetSize() >= 0 && file->Read(bytes, sizeof bytes) > 0) {
        }
    }
}
