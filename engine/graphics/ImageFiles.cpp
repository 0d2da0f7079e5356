/*
 * Finds and decodes the image files behind textures and writes their pixels into texture memory.
 * grOpenImage tries the candidates from ImageFileNames through grOpenImageFile until one decodes,
 * then looks for a separate alpha image. grFindImageFile walks the same candidates but tests only
 * whether they exist. grCopyImageToTexture takes the decoded pair and writes into memory that the
 * caller provides.
 */
#include "engine/graphics/ImageFiles.h"

#include "engine/app/AppMessages.h"
#include "engine/files/FilePaths.h"
#include "engine/files/cFileManager.h"
#include "engine/images/CreateImageByName.h"
#include "platform/system/Folders.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {

size_t FileNameStart(const std::string& name)
{
    // Accepts both kinds of slash; a name without a folder starts at 0.
    const size_t separator = name.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The position of the extension's dot, or npos.
size_t ExtensionDot(const std::string& name)
{
    // A dot inside a folder name is no extension: in "v1.2/logo" the dot is at 2 but the file name
    // starts at 5, so the result is npos.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot < FileNameStart(name) ? std::string::npos : dot;
}

std::string WithExtension(const std::string& name, const std::string& extension)
{
    // With npos, substr keeps the whole name, so "logo" becomes "logo.png" just as "logo.bmp"
    // does.
    return name.substr(0, ExtensionDot(name)) + "." + extension;
}

bool HasExtension(const std::string& name, const char* extension)
{
    const size_t dot = ExtensionDot(name);
    // npos must be ruled out first: npos + 1 wraps to 0, and the whole name would be compared as
    // an extension.
    return dot != std::string::npos &&
           EqualsNoCase(std::string_view(name).substr(dot + 1), extension);
}

bool EndsWithPvr(const std::string& name)
{
    // The size test keeps the subtraction from wrapping on names shorter than three characters.
    return name.size() >= 3 && EqualsNoCase(std::string_view(name).substr(name.size() - 3), "pvr");
}

// The files an image name is read from, in the order they are tried: the
// name itself, then with the other extensions.
std::vector<std::string> ImageFileNames(const std::string& name)
{
    static const std::array<const char*, 3> kExtensions = {"png", "jpg", "tga"};
    std::vector<std::string> names;
    // "hero.jpg" yields hero.jpg, hero.png, hero.tga. "hero.pvr" is not tried itself and yields
    // only the png, jpg and tga names.
    if (!EndsWithPvr(name)) {
        names.push_back(name);
    }
    for (const char* extension : kExtensions) {
        if (!HasExtension(name, extension)) {
            names.push_back(WithExtension(name, extension));
        }
    }
    return names;
}

// "_" before the file name, in the same folder, as a TGA.
std::string AlphaCompanion(const std::string& name)
{
    const size_t start = FileNameStart(name);
    // The separator is cut off and written anew as "/": "ui/button.png" gives "ui/_button.tga".
    const std::string folder = start == 0 ? std::string() : name.substr(0, start - 1) + "/";
    return WithExtension(folder + "_" + name.substr(start), "tga");
}

bool SameSize(const cFileImage& a, const cFileImage& b)
{
    // Only magnitudes count, so a size stored with a negative sign still matches.
    return std::abs(a.GetWidth()) == std::abs(b.GetWidth()) &&
           std::abs(a.GetHeight()) == std::abs(b.GetHeight());
}

} // namespace

std::unique_ptr<cFileImage> grOpenImageFile(const std::string& fileName, const char* extension)
{
    const std::string name = extension ? WithExtension(fileName, extension) : fileName;
    if (name.empty()) {
        return nullptr;
    }
    void* buffer = nullptr;
    const int size = FileLoad(name.c_str(), &buffer);
    EngineBuffer bytes = AdoptEngineBuffer(buffer);
    std::unique_ptr<cFileImage> image = CreateImageByName(name);
    if (!image) {
        return nullptr;
    }
    // A name containing ".xpm" may go on without file bytes; its Load then receives an empty
    // buffer.
    if (!bytes && AsciiLower(name).find(".xpm") == std::string::npos) {
        return nullptr;
    }
    if (image->Load(std::move(bytes), size) != 0) {
        return nullptr;
    }
    return image;
}

int grOpenImage(const std::string& name, const char* alphaName, std::unique_ptr<cFileImage>& image,
                std::unique_ptr<cFileImage>& alpha)
{
    image.reset();
    for (const std::string& file : ImageFileNames(name)) {
        if ((image = grOpenImageFile(file))) {
            break;
        }
    }
    alpha.reset();
    // An image of 32 bits per pixel brings its own alpha, so no companion is looked for.
    if (image && image->GetBitsPerPixel() == 32) {
        return 0;
    }
    alpha = grOpenImageFile(alphaName ? std::string(alphaName) : AlphaCompanion(name));
    // A companion of another size is dropped with a warning, and the call still succeeds with the
    // image alone.
    if (image && alpha && !SameSize(*image, *alpha)) {
        appWarning("size of texture != size of alpha", name.c_str(), 0);
        alpha.reset();
    }
    return image || alpha ? 0 : 1;
}

std::string grFindImageFile(const std::string& name, const char* alphaName)
{
    std::vector<std::string> names = ImageFileNames(name);
    // Last in the list, so the alpha file is reported only when none of the image files exists.
    names.push_back(alphaName ? std::string(alphaName) : AlphaCompanion(name));
    for (const std::string& file : names) {
        if (FileExists(file.c_str())) {
            return platform::NativePath(FileFindPath(file.c_str()));
        }
    }
    return std::string();
}

void grCopyImageToTexture(const TextureFormatInfo* format, cFileImage* image, cFileImage* alpha,
                          int sourceX, int sourceY, int width, int height, void* bits,
                          int destinationX, int destinationY, int bytesPerPixel, int pitch)
{
    if (format == nullptr || bits == nullptr) {
        return;
    }
    ImageTarget target;
    target.base = bits;
    target.pitch = pitch;
    target.format = *format;
    // Changes the local copy only; the caller's format record keeps its own value.
    target.format.bytesPerPixel = uint32_t(bytesPerPixel);
    target.x = destinationX;
    target.y = destinationY;
    if (image) {
        image->CopyColor(sourceX, sourceY, width, height, target);
    }
    // A separate alpha image takes precedence over the colour key; with neither, no alpha step
    // follows the colour copy.
    if (alpha) {
        alpha->CopyAlpha(sourceX, sourceY, width, height, target);
    } else if (image && image->HasFlags(cFileImage::kColorKey)) {
        image->CopyKeyAlpha(sourceX, sourceY, width, height, target);
    }
}
