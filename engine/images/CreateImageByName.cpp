/*
 * Picks an image decoder from the name alone, without opening a file, so a returned object says
 * nothing about whether the file exists. The built-in font picture comes from data compiled into
 * this unit.
 */
#include "engine/images/CreateImageByName.h"

#include "engine/fonts/BuiltInFontMetrics.h"
#include "engine/images/cJPGImage.h"
#include "engine/images/cPNGImage.h"
#include "engine/images/cTGAImage.h"
#include "engine/images/cXPMImage.h"

namespace {

#include "engine/fonts/BuiltInFontImage.inc"

std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

std::unique_ptr<cFileImage> CreateImageByName(const std::string& name)
{
    const std::string lower = LowerAscii(name);
    // The order of the tests decides a name with several extensions: "a.png.tga" gives the TGA
    // decoder.
    if (lower.find(".tga") != std::string::npos) {
        return std::make_unique<cTGAImage>();
    }
    if (lower.find(".jpg") != std::string::npos) {
        return std::make_unique<cJPGImage>();
    }
    if (lower.find(".png") != std::string::npos) {
        return std::make_unique<cPNGImage>();
    }
    if (lower.find(".xpm") != std::string::npos) {
        // The whole name must match there, so another ".xpm" name gives null.
        return CreateBuiltInImage(name);
    }
    return nullptr;
}

std::unique_ptr<cFileImage> CreateBuiltInImage(const std::string& name)
{
    if (LowerAscii(name) != BuiltInFontMetrics::kTextureName) {
        return nullptr;
    }
    return std::make_unique<cXPMImage>(kBuiltInFontImage);
}
