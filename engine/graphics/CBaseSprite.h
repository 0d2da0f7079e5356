#pragma once

#include "engine/graphics/CSprite.h"
#include "engine/graphics/SpritePiece.h"
#include "engine/graphics/TagReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cFileImage;
struct TextureFormatInfo;

// The engine's drawable image: frames, each a row of textured pieces, with
// the frame size and the animation period. Registered sprites are counted
// (1 after construction) and deleted by the release of the last reference.
// A sprite unloaded around a device reset keeps its size and animation and
// loads again on its next use.
class CBaseSprite : public CSprite {
public:
    CBaseSprite() = default;
    ~CBaseSprite() override;

    // Loads the frames when they are missing and applies the stored
    // animation.
    void EnsureLoaded() override;
    const char* GetName() const override { return name.empty() ? nullptr : name.c_str(); }
    // Makes the frames (nothing when loaded or without a name).
    virtual void Load(int quality);
    // Drops the frames and their texture references.
    virtual void Unload();
    virtual bool IsFromFile() const { return true; }

    // The frame row shown at `time` milliseconds: (|time| mod period) × rows
    // / period, 0 without a period.
    int GetFrameIndex(int time);
    // Stores the animation; a frame count other than the rows re-cuts the
    // full image into that many horizontal bands.
    void SetAnimation(int period, int frameCount);
    bool IsLoaded() const { return loaded; }

    // Copies of the names (empty ones leave the field as it is), lower-cased
    // unless they are absolute paths.
    void SetNames(const std::string& newName, const std::string& newAlphaName);
    // Unload, then Load when the sprite has a name.
    void Reload(int newQuality);

    int16_t width = 0;
    int16_t height = 0;
    int refCount = 1;
    std::string name;
    // Empty: the default companion.
    std::string alphaName;
    int quality = 0;
    int storedPeriod = -1;
    int storedFrameCount = -1;
    std::vector<std::vector<SpritePiece>> frames;
    bool localized = false;
    uint16_t period = 0;
    int16_t fullWidth = 0;
    int16_t fullHeight = 0;

protected:
    // The frames from the image file: one texture when the size allows,
    // else pieces in atlases.
    void LoadFromImage();
    // The frames as a description file cuts them out of piece files.
    void LoadFromDescription(const TagReader::Element& sprite);
    bool LoadWholeTexture(const std::string& file, int row, int index,
                          const TextureFormatInfo* format, int x1, int y1);
    // Cuts rectangles larger than an atlas into chunks.
    bool PlaceInAtlas(int row, int index, const TextureFormatInfo* format, int x0, int y0, int x1,
                      int y1, int bx, int by, bool occupy);
    // A piece's pixels (and border) from the image into its texture.
    static void CopyPiece(SpritePiece& piece, cFileImage* image, cFileImage* alpha);
    // The piece shows the whole of the file's texture; false without one.
    bool LoadPieceFile(const std::string& file, SpritePiece& piece);
    // Every piece's texture released (cells stay taken), no rows left.
    void ReleaseFrames();

    bool loaded = false;
};

// Releases a piece's texture reference, first freeing its atlas cells.
void grReleasePieceTexture(SpritePiece& piece);
