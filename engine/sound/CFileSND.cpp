/*
 * Chooses the reader class by the text after the path's last dot; the caller owns the reader and
 * must call Open.
 */
#include "engine/sound/CFileSND.h"

#include "engine/sound/CFileOGG.h"
#include "engine/sound/CFileWAV.h"
#include "engine/sound/SoundNames.h"

std::unique_ptr<CFileSND> CFileSND::Create(const char* path)
{
    if (sndPathHasEnding(path, "wav")) {
        return std::make_unique<CFileWAV>();
    }
    if (sndPathHasEnding(path, "ogg")) {
        return std::make_unique<CFileOGG>();
    }
    return nullptr;
}
