#pragma once

#include "engine/graphics/TextureFormat.h"
#include "engine/images/cFileImage.h"

#include <cstdint>
#include <memory>
#include <string>

class CBaseTexture;
struct SpritePiece;

// Image files for textures: decoding with the alpha companion, and the
// conversion of pixels into texture memory.

// The file decoded, with its extension first replaced by `extension` when
// one is given; null when it cannot be read or decoded.
std::unique_ptr<cFileImage> grOpenImageFile(const std::string& name,
                                            const char* extension = nullptr);
// The image (other extensions tried when the name fails) and, unless it has
// 32 bits per pixel, its alpha companion: `alphaName`, or else "_" before
// the file name with the extension "tga". 0 when either opened, 1 when
// neither.
int grOpenImage(const std::string& name, const char* alphaName, std::unique_ptr<cFileImage>& image,
                std::unique_ptr<cFileImage>& alpha);
// The disk path of the first file that grOpenImage would try to read for
// the name (alpha companion included) and that exists; empty when none does.
std::string grFindImageFile(const std::string& name, const char* alphaName);
// Colour from the image (when there is one), then alpha from the alpha image
// or the image's colour key, into locked texture memory.
void grCopyImageToTexture(const TextureFormatInfo* format, cFileImage* image, cFileImage* alpha,
                          int sourceX, int sourceY, int width, int height, void* bits,
                          int destinationX, int destinationY, int bytesPerPixel, int pitch);
// The piece's pixels (red, green, blue, alpha bytes, rows of its width) into
// its atlas, its border filled by repeating its edges.
void grCopyPixelsToAtlas(CBaseTexture* texture, const SpritePiece& piece, const uint8_t* pixels);
