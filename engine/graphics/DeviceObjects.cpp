/*
 * Runs the unload, delete, reload and debug-dump passes over the registered sprites and mapped
 * textures. Teardown starts with the back buffer, goes on to the sprites and ends with the
 * textures, because sprite pieces hold references to textures.
 */
#include "engine/graphics/DeviceObjects.h"

#include "engine/config/Log.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/TextureMap.h"
#include "engine/graphics/Textures.h"

#include <string>

namespace {

// "RGB" for the opaque record's format, "RGBA" for the others, "UNK"
// without a record.
const char* FormatName(const CBaseTexture& texture)
{
    if (texture.format == nullptr) {
        return "UNK";
    }
    return texture.format->format == gGraphics.formats.opaque.format ? "RGB" : "RGBA";
}

std::string DumpFileName(int number)
{
    // Three digits with leading zeros: 7 gives 007.tga. Higher digits are dropped, so 1007 gives
    // the same name.
    return std::to_string(number / 100 % 10) + std::to_string(number / 10 % 10) +
           std::to_string(number % 10) + ".tga";
}

void DBGOutSprites()
{
    int number = 0;
    SpriteRegistry::ForEach([&number](CBaseSprite& sprite) {
        // Loaded first, so that the size and frame count logged are those of a loaded sprite.
        sprite.EnsureLoaded();
        LogPrintf("Sprite[%d]: %dx%dx%d   %s\n", number++, sprite.width, sprite.height,
                  int(sprite.frames.size()), sprite.name.c_str());
    });
}

void DBGOutTextures()
{
    int number = 0;
    TextureMap::ForEach([&number](CBaseTexture& texture) {
        LogPrintf("TextureLib[%d]: %dx%d", number, texture.width, texture.height);
        LogPrintf(" %s\n", FormatName(texture));
        grDumpTexture(&texture, DumpFileName(number));
        ++number;
    });
}

} // namespace

void grUnloadDeviceObjects()
{
    grUnloadBackBuffer();
    // Sprites stay registered and only drop their contents, so grEnsureSpritesLoaded can bring
    // them back later.
    SpriteRegistry::ForEach([](CBaseSprite& sprite) { sprite.Unload(); });
    TextureMap::DeleteAll();
}

void grDeleteDeviceObjects()
{
    grDeleteBackBuffer();
    // Here the sprite objects go as well, so there is nothing left to reload.
    SpriteRegistry::DeleteAll();
    TextureMap::DeleteAll();
}

void grEnsureSpritesLoaded()
{
    SpriteRegistry::ForEach([](CBaseSprite& sprite) { sprite.EnsureLoaded(); });
}

void grDBGOutDeviceObjects()
{
    DBGOutSprites();
    DBGOutTextures();
}
