/*
 * Keeps a sprite's frames through loading, unloading and animation. Load fills them from a
 * description file if one opens, else from the image itself, and EnsureLoaded then applies the
 * stored animation, which may cut the picture into bands. Each piece in a frame holds one
 * reference on its texture, so every path that copies or drops pieces has to keep that count in
 * step.
 */
#include "engine/graphics/CBaseSprite.h"

#include "engine/config/Log.h"
#include "engine/files/FilePaths.h"
#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Rounding.h"
#include "engine/graphics/SpriteRegistry.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t kMaxNameLength = 65534;

// The name with its extension replaced by "xml".
std::string DescriptionName(const std::string& name)
{
    const size_t separator = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    // A dot counts only after the last separator, so "a.b/c" becomes "a.b/c.xml" and not "a.xml".
    const bool hasExtension =
        dot != std::string::npos && (separator == std::string::npos || dot > separator);
    return name.substr(0, hasExtension ? dot : name.size()) + ".xml";
}

// The piece's part within sprite rows [top, bottom) and columns [0, width),
// moved into a band starting at row top; false when nothing is left.
bool ClipToBand(SpritePiece& piece, int top, int bottom, int width)
{
    // Example for an unmirrored piece at row 10, 30 rows high, and the band [20, 40): cutTop is
    // 10, 20 rows are kept, the texture top moves down by 10 and the piece's new row is 0.
    const int x0 = piece.x, y0 = piece.y;
    const int x1 = std::min(x0 + piece.Width(), width);
    const int y1 = std::min(y0 + piece.Height(), bottom);
    const int cutTop = std::max(top - y0, 0);
    if (piece.texture == nullptr || x1 <= x0 || y1 <= y0 + cutTop) {
        return false;
    }
    const int keptWidth = x1 - x0, keptHeight = y1 - y0 - cutTop;
    // A mirrored piece keeps the texels at the other end.
    const int u = piece.flipX ? piece.Width() - keptWidth : 0;
    const int v = piece.flipY ? piece.Height() - keptHeight - cutTop : cutTop;
    // The left and top edges move first, because the right and bottom edges are counted from them.
    piece.textureLeft = uint16_t(piece.textureLeft + u);
    piece.textureRight = uint16_t(piece.textureLeft + keptWidth);
    piece.textureTop = uint16_t(piece.textureTop + v);
    piece.textureBottom = uint16_t(piece.textureTop + keptHeight);
    piece.y = int16_t(std::max(y0 - top, 0));
    return true;
}

} // namespace

void grReleasePieceTexture(SpritePiece& piece)
{
    CBaseTexture* texture = piece.texture;
    // Cleared first, so a second call on the same piece does nothing.
    piece.texture = nullptr;
    if (texture == nullptr) {
        return;
    }
    // The freed rectangle includes the border, as does the one that LoadFromDescription occupies.
    // It has to be freed before the release, which may delete the texture and its slot map.
    if (!texture->IsSurface() && texture->slotMap) {
        texture->slotMap->Vacate(
            piece.textureLeft - piece.borderX, piece.textureTop - piece.borderY,
            piece.textureRight + piece.borderX, piece.textureBottom + piece.borderY);
    }
    texture->Release();
}

CBaseSprite::~CBaseSprite()
{
    CBaseSprite::Unload();
    SpriteRegistry::Remove(this);
}

void CBaseSprite::EnsureLoaded()
{
    if (loaded) {
        return;
    }
    Load(quality);
    // Both values start at -1, which means that no animation was set and the frames stay as
    // loaded.
    if (storedPeriod >= 0 && storedFrameCount >= 0) {
        SetAnimation(storedPeriod, storedFrameCount);
    }
}

void CBaseSprite::Unload()
{
    if (!loaded) {
        return;
    }
    // Must come before the releases below, since they can delete textures that batched drawing
    // still uses.
    grFlushBatch();
    for (auto& row : frames) {
        for (SpritePiece& piece : row) {
            grReleasePieceTexture(piece);
        }
    }
    frames.clear();
    loaded = false;
}

int CBaseSprite::GetFrameIndex(int time)
{
    EnsureLoaded();
    if (period == 0) {
        return 0;
    }
    // With a period of 1000 and 4 frames, time 2600 leaves 600, and 600 * 4 / 1000 gives frame 2.
    // The remainder is below the period, so the index stays below the frame count. Widening before
    // the absolute value keeps the lowest int from overflowing.
    int64_t elapsed = std::llabs(int64_t{time}) % period;
    return static_cast<int>(elapsed * static_cast<int64_t>(frames.size()) / period);
}

void CBaseSprite::SetAnimation(int newPeriod, int frameCount)
{
    // Every frame is a band of at least one row of the loaded picture; a count
    // beyond its rows (a count from a damaged file) makes no frames at all.
    if (loaded && frameCount > std::max(int(fullHeight), 1)) {
        DebugPrint("Sprite %s: %d frames do not fit its %d rows; not animated", name.c_str(),
                   frameCount, int(fullHeight));
        return;
    }
    storedPeriod = newPeriod;
    storedFrameCount = frameCount;
    period = uint16_t(newPeriod);
    // Without frames there is nothing to cut, so only empty rows are made for a later load to fill
    // or replace.
    if (frames.empty()) {
        frames.resize(size_t(std::max(frameCount, 0)));
        return;
    }
    if (frameCount < 1 || size_t(frameCount) == frames.size()) {
        return;
    }
    // With 5 rows and 3 frames the band rounds up to 2, giving [0, 2), [2, 4) and [4, 5); the
    // minimum below shortens the last one.
    const int band = grRound(float(fullHeight) / float(frameCount));
    height = int16_t(band);
    std::vector<std::vector<SpritePiece>> bands(static_cast<size_t>(frameCount));
    for (int i = 0; i < frameCount; ++i) {
        const int top = i * band;
        const int bottom = std::min(int(fullHeight), top + band);
        for (const auto& row : frames) {
            // Taken by value, since one piece may reach into several bands and each band clips its
            // own copy.
            for (SpritePiece piece : row) {
                if (ClipToBand(piece, top, bottom, width)) {
                    piece.texture->AddRef();
                    bands[size_t(i)].push_back(piece);
                }
            }
        }
    }
    // The old references go only after the bands have taken theirs; the other way round, the last
    // release could delete a texture still needed.
    ReleaseFrames();
    frames = std::move(bands);
}

void CBaseSprite::ReleaseFrames()
{
    for (auto& row : frames) {
        for (SpritePiece& piece : row) {
            if (piece.texture != nullptr) {
                piece.texture->Release();
            }
        }
    }
    frames.clear();
}

void CBaseSprite::SetNames(const std::string& newName, const std::string& newAlphaName)
{
    auto copy = [](const std::string& text) {
        std::string kept = text.substr(0, kMaxNameLength);
        return IsAbsolutePath(kept.c_str()) ? kept : AsciiLower(kept);
    };
    if (!newName.empty()) {
        name = copy(newName);
    }
    if (!newAlphaName.empty()) {
        alphaName = copy(newAlphaName);
    }
}

void CBaseSprite::Reload(int newQuality)
{
    Unload();
    if (!name.empty()) {
        Load(newQuality);
    }
}

// Names ending in "pvr" never have a description.
void CBaseSprite::Load(int newQuality)
{
    if (loaded || name.empty()) {
        return;
    }
    quality = newQuality;
    TagReader description;
    const bool pvr =
        name.size() >= 3 && EqualsNoCase(std::string_view(name).substr(name.size() - 3), "pvr");
    if (!pvr && description.Open(DescriptionName(name)) && !description.Root().children.empty()) {
        LoadFromDescription(description.Root().children.front());
    } else {
        LoadFromImage();
    }
    // Set even when no image could be read, so a missing file is not tried again on each use, only
    // after an Unload.
    loaded = true;
}
