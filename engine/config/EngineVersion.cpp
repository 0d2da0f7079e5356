/*
 * Checks that the game and the engine library agree on a version and that the game made the check
 * at all. appTavoEngineInit sets the flag even on a mismatch, so appRequireEngineInit reports only
 * a missing call.
 */
#include "engine/config/Config.h"

#include "engine/app/AppMessages.h"

bool gEngineInitialised = false;

namespace {

std::string VersionText(uint32_t version)
{
    // One byte for each part: 0x20101 gives "2.1.1".
    return std::to_string((version >> 16) & 0xFF) + "." + std::to_string((version >> 8) & 0xFF) +
           "." + std::to_string(version & 0xFF);
}

} // namespace

bool appTavoEngineInit(uint32_t version)
{
    gEngineInitialised = true;
    if (version == TAVOENGINE_VERSION) {
        return true;
    }
    std::string text = "TavoEngine version mismatch: \r\nIncoming version is " +
                       VersionText(version) + " while Library version is " +
                       VersionText(TAVOENGINE_VERSION);
    appError("TavoEngine version mismatch", text.c_str());
    return false;
}

void appRequireEngineInit()
{
    if (!gEngineInitialised) {
        appError("TavoEngine version error",
                 "Please call appTavoEngineInit(TAVOENGINE_VERSION); from GameInit()");
    }
}
