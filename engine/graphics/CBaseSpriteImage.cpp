/*
 * Turns image files into textured pieces. LoadFromImage opens the picture, chooses a format and
 * tries to give it a texture of its own; if that is refused, PlaceInAtlas puts it into shared
 * atlases, in chunks when it is too large. Only after the pieces have their places does CopyPiece
 * write the pixels, locking the texture of each piece in turn. LoadPieceFile serves the
 * description loader and reuses a registered texture before it opens a file.
 */
#include "engine/graphics/CBaseSprite.h"

#include "engine/app/AppMessages.h"
#include "engine/config/Log.h"
#include "engine/graphics/CSoftwareAtlasTexture.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/TextureMap.h"
#include "engine/graphics/Textures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

void SetTexture(SpritePiece& piece, CBaseTexture* texture)
{
    // The new reference is taken before the old one is released, so setting the same texture again
    // cannot delete it in between.
    texture->AddRef();
    if (piece.texture != nullptr) {
        piece.texture->Release();
    }
    piece.texture = texture;
}

// The atlases of the texture map that take pieces in the format.
std::vector<CSoftwareAtlasTexture*> OpenAtlases(const TextureFormatInfo* format)
{
    std::vector<CSoftwareAtlasTexture*> atlases;
    TextureMap::ForEach([&](CBaseTexture& texture) {
        auto* atlas = dynamic_cast<CSoftwareAtlasTexture*>(&texture);
        // Formats are compared by address, not by content, so only atlases made with the very same
        // record match.
        if (atlas != nullptr && atlas->format == format && atlas->slotMap) {
            atlases.push_back(atlas);
        }
    });
    return atlases;
}

// Copies the image rectangle into the locked texture at (x, y).
// Nothing is written outside the texture.
struct PieceCopy {
    const CBaseTexture& texture;
    cFileImage* image;
    cFileImage* alpha;
    void* bits;
    int pitch;

    void Block(int sourceX, int sourceY, int width, int height, int x, int y) const
    {
        // A block that crosses an edge is dropped whole, not clipped.
        if (x < 0 || y < 0 || x + width > texture.width || y + height > texture.height) {
            return;
        }
        const TextureFormatInfo* format = texture.format;
        grCopyImageToTexture(format, image, alpha, sourceX, sourceY, width, height, bits, x, y,
                             int(format->bytesPerPixel), pitch);
    }
};

// The one-pixel frame around a piece from the image pixels next to it (the
// piece's own edge at the image's edge).
void CopyBorder(const PieceCopy& copy, const SpritePiece& piece, int imageWidth, int imageHeight)
{
    const int w = piece.Width(), h = piece.Height();
    // A piece at column 100, 50 wide, takes its border from columns 99 and 150. In an image 150
    // wide the right one is held at 149, the piece's own last column.
    const int left = std::max(piece.x - 1, 0);
    const int right = std::min(piece.x + w, imageWidth - 1);
    const int top = std::max(piece.y - 1, 0);
    const int bottom = std::min(piece.y + h, imageHeight - 1);
    const int tl = piece.textureLeft, tt = piece.textureTop;
    if (piece.borderX != 0) {
        copy.Block(left, piece.y, 1, h, tl - 1, tt);
        copy.Block(right, piece.y, 1, h, piece.textureRight, tt);
    }
    if (piece.borderY != 0) {
        copy.Block(piece.x, top, w, 1, tl, tt - 1);
        copy.Block(piece.x, bottom, w, 1, tl, piece.textureBottom);
    }
    // The corner pixels exist only where both borders do.
    if (piece.borderX != 0 && piece.borderY != 0) {
        copy.Block(left, top, 1, 1, tl - 1, tt - 1);
        copy.Block(right, top, 1, 1, piece.textureRight, tt - 1);
        copy.Block(left, bottom, 1, 1, tl - 1, piece.textureBottom);
        copy.Block(right, bottom, 1, 1, piece.textureRight, piece.textureBottom);
    }
}

int PowerOfTwoAtLeast(int size)
{
    // 100 gives 128, 128 stays 128 and 1 gives 2. Doubling stops at 0x8000, so the side still fits
    // the 16-bit size fields, and a larger size gets a side smaller than itself.
    int side = 2; // a side of 1 is no texture
    while (side < size && side < 0x8000) {
        side *= 2;
    }
    return side;
}

// A picture that is there but cannot be decoded is named as damaged, with
// the file, so that it is not looked for in vain.
void ReportUnreadImage(const std::string& name, const char* alphaName)
{
    // An empty result means that there is no file at all; a name means that the file exists but
    // could not be opened as an image.
    const std::string damaged = grFindImageFile(name, alphaName);
    if (damaged.empty()) {
        DebugPrint("Sprite file was not found: %s", name.c_str());
        appWarning("Sprite file was not found", name.c_str(), 0);
        return;
    }
    DebugPrint("Sprite file is damaged: %s", damaged.c_str());
    appWarning(("Sprite file is damaged: " + damaged).c_str(), name.c_str(), 0);
}

} // namespace

void CBaseSprite::LoadFromImage()
{
    std::unique_ptr<cFileImage> image, alpha;
    const char* alphaFile = alphaName.empty() ? nullptr : alphaName.c_str();
    // On failure the function returns before ReleaseFrames, so the frames stay as they were.
    if (grOpenImage(name, alphaFile, image, alpha) != 0) {
        ReportUnreadImage(name, alphaFile);
        return;
    }
    ReleaseFrames();
    frames.resize(1);
    // Either image may be absent: with only the alpha image open, it supplies the size and the bit
    // depth.
    const cFileImage& source = image ? *image : *alpha;
    width = fullWidth = int16_t(std::abs(source.GetWidth()));
    height = fullHeight = int16_t(std::abs(source.GetHeight()));
    const bool fullAlpha = alpha != nullptr || (image && image->GetBitsPerPixel() == 32);
    const bool keyAlpha = image && image->HasFlags(cFileImage::kColorKey);
    const TextureFormatInfo* format =
        grGetTextureFormat(source.GetBitsPerPixel(), fullAlpha, keyAlpha);
    // A whole texture needs no border. The atlas route asks for one pixel on each side, filled by
    // CopyBorder from the neighbouring image pixels.
    if (!LoadWholeTexture(name, 0, 0, format, width, height) &&
        !PlaceInAtlas(0, -1, format, 0, 0, width, height, 1, 1, true)) {
        return;
    }
    // Dithering changes the image itself, so it has to come before the copying. It applies only
    // when an image of 24 bits or more goes into a format of fewer than 3 bytes per pixel.
    if (image && image->GetBitsPerPixel() >= 24 && format->bytesPerPixel < 3) {
        image->Dither(format->redBits, format->greenBits, format->blueBits);
    }
    for (SpritePiece& piece : frames[0]) {
        CopyPiece(piece, image.get(), alpha.get());
    }
}

bool CBaseSprite::LoadWholeTexture(const std::string& file, int row, int index,
                                   const TextureFormatInfo* format, int x1, int y1)
{
    CBaseTexture* texture = grCreateRegularTexture(file, x1, y1, format, false);
    if (texture == nullptr) {
        return false;
    }
    // Rows and pieces only grow here; the ones already there are kept.
    frames.resize(std::max(frames.size(), size_t(row) + 1));
    auto& pieces = frames[size_t(row)];
    pieces.resize(std::max(pieces.size(), size_t(index) + 1));
    SpritePiece& piece = pieces[size_t(index)];
    piece.x = piece.y = 0;
    piece.textureLeft = piece.textureTop = 0;
    piece.textureRight = uint16_t(x1);
    piece.textureBottom = uint16_t(y1);
    piece.borderX = piece.borderY = 0;
    SetTexture(piece, texture);
    return true;
}

bool CBaseSprite::PlaceInAtlas(int row, int index, const TextureFormatInfo* format, int x0, int y0,
                               int x1, int y1, int bx, int by, bool occupy)
{
    const int size = gGraphics.atlasSize;
    // The border takes room on both sides: an atlas of 256 with a border of 1 leaves chunks of
    // 254, so a width of 600 is cut into 254, 254 and 92.
    const int chunkWidth = size - 2 * bx, chunkHeight = size - 2 * by;
    if (chunkWidth <= 0 || chunkHeight <= 0) {
        return false;
    }
    if (x1 - x0 > chunkWidth || y1 - y0 > chunkHeight) {
        bool placed = true;
        for (int y = y0; y < y1; y += chunkHeight) {
            for (int x = x0; x < x1; x += chunkWidth) {
                const int right = std::min(x + chunkWidth, x1),
                          bottom = std::min(y + chunkHeight, y1);
                // A full chunk with its border fills an atlas, so it gets one to itself. No slot
                // map is attached here, unlike for the shared atlas below.
                if (right - x == chunkWidth && bottom - y == chunkHeight) {
                    CSoftwareAtlasTexture* alone = grCreateAtlasTexture(size, size, format);
                    // The old value of placed is tested last, so the remaining chunks are still
                    // placed after one has failed, while the result stays false.
                    placed =
                        alone != nullptr &&
                        alone->Place(row, -1, *this, format, x, y, right, bottom, bx, by, occupy) &&
                        placed;
                } else {
                    // This goes only one level deep, since a chunk is never larger than the limits
                    // checked above.
                    placed = PlaceInAtlas(row, -1, format, x, y, right, bottom, bx, by, occupy) &&
                             placed;
                }
            }
        }
        return placed;
    }
    for (CSoftwareAtlasTexture* atlas : OpenAtlases(format)) {
        if (atlas->Place(row, index, *this, format, x0, y0, x1, y1, bx, by, occupy)) {
            return true;
        }
    }
    CSoftwareAtlasTexture* atlas = grCreateAtlasTexture(size, size, format);
    if (atlas == nullptr) {
        return false;
    }
    // The slot map makes the new atlas visible to OpenAtlases, so later pieces of the same format
    // can share it. A size of 256 gives a map of 32 by 32.
    atlas->slotMap = std::make_unique<gTextureSlotMap>(size / 8, size / 8);
    return atlas->Place(row, index, *this, format, x0, y0, x1, y1, bx, by, occupy);
}

void CBaseSprite::CopyPiece(SpritePiece& piece, cFileImage* image, cFileImage* alpha)
{
    CBaseTexture* texture = piece.texture;
    // The format is needed as well as the texture, because PieceCopy reads the pixel size from it.
    if (texture == nullptr || texture->format == nullptr) {
        return;
    }
    int pitch = 0;
    void* bits = grLockTexture(texture, pitch);
    if (bits == nullptr) {
        return;
    }
    const PieceCopy copy{*texture, image, alpha, bits, pitch};
    copy.Block(piece.x, piece.y, piece.Width(), piece.Height(), piece.textureLeft,
               piece.textureTop);
    const cFileImage& source = image ? *image : *alpha;
    // Works on the same locked bits, so it has to run before the unlock.
    CopyBorder(copy, piece, std::abs(source.GetWidth()), std::abs(source.GetHeight()));
    grUnlockTexture(texture);
    texture->SetLoaded();
}

bool CBaseSprite::LoadPieceFile(const std::string& file, SpritePiece& piece)
{
    // A registered texture saves decoding the file again; the piece then covers its full size.
    if (CBaseTexture* registered = grFindTexture(file)) {
        piece.textureLeft = piece.textureTop = 0;
        piece.textureRight = registered->width;
        piece.textureBottom = registered->height;
        SetTexture(piece, registered);
        return true;
    }
    std::unique_ptr<cFileImage> image, alpha;
    if (grOpenImage(file, nullptr, image, alpha) != 0) {
        return false;
    }
    const cFileImage& source = image ? *image : *alpha;
    const int w = std::abs(source.GetWidth()), h = std::abs(source.GetHeight());
    const TextureFormatInfo* format =
        grGetTextureFormat(source.GetBitsPerPixel(), source.GetBitsPerPixel() == 32,
                           source.HasFlags(cFileImage::kColorKey));
    // The old texture pointer is carried over, so that SetTexture can release its reference.
    piece = SpritePiece{0, 0, 0, 0, 0, 0, 0, 0, uint16_t(w), uint16_t(h), piece.texture};
    CBaseTexture* texture = grCreateRegularTexture(file, w, h, format, false);
    // A refused size is tried again with power-of-two sides, for example 128 by 64 for 100 by 60.
    // The piece keeps the image's own size, so it shows only the top left part that is filled.
    if (texture == nullptr) {
        const int grownWidth = PowerOfTwoAtLeast(w), grownHeight = PowerOfTwoAtLeast(h);
        texture = grCreateRegularTexture(file, grownWidth, grownHeight, format, false);
        DebugPrint("Growing regular texture '%s' size from %dx%d to %dx%d", file.c_str(), w, h,
                   grownWidth, grownHeight);
    }
    if (texture == nullptr) {
        return false;
    }
    SetTexture(piece, texture);
    CopyPiece(piece, image.get(), alpha.get());
    return true;
}
