/*
 * Runs one input through section listing and the string, int, float and text lookups.
 */
#include "fuzz/support/FuzzTarget.h"

#include "engine/config/Ini.h"

// An ini file read through the engine's cache, every section looked up.
KELVORS_FUZZ_TARGET(ini)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile("fuzz.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    // Each run rewrites the same file name, so entries cached from the previous input have to go
    // before the first lookup.
    IniCloseAll();
    for (const std::string& section : IniGetSectionNames("fuzz.ini")) {
        for (const char* key : {"log", "file", "use", "width", "title", "volume"}) {
            IniGetString("fuzz.ini", section.c_str(), key, "");
            IniGetInt("fuzz.ini", section.c_str(), key, 0);
            IniGetFloat("fuzz.ini", section.c_str(), key, 0.0f);
            IniGetText("fuzz.ini", section.c_str(), key, u"");
        }
    }
    IniCloseAll();
}
