/*
 * Builds the frames of a sprite from its parsed description: the children of the sprite element
 * are frames and their children are pieces. Each piece has a token that names its image file and a
 * rectangle to cut from it. LoadFromDescription turns the token into a path, gets the texture,
 * narrows the piece to its rectangle and marks the atlas cells it uses. A piece that fails stays
 * in its row without a texture, so the other pieces keep their positions.
 */
#include "engine/graphics/CBaseSprite.h"

#include "engine/app/AppMessages.h"
#include "engine/config/Log.h"
#include "engine/graphics/CBaseTexture.h"

#include <algorithm>
#include <cstdio>

namespace {

// Positions within the entries of a piece; a full piece has kPieceEntries of them. Position 5 is
// not read here.
constexpr size_t kTextureX = 1, kTextureY = 2, kWidth = 3, kHeight = 4, kX = 6, kY = 7,
                 kSpriteWidth = 8, kSpriteHeight = 9, kToken = 10, kPieceEntries = 11;
// A position in the sprite element, not in a piece, so it does not clash with kWidth.
constexpr size_t kFrameTime = 3;

const std::string* Token(const TagReader::Element& piece)
{
    return piece.Value(kToken);
}

// Whether any full piece names a file other than the sprite's own ("0").
bool HasNumberedPieces(const TagReader::Element& sprite)
{
    for (const auto& frame : sprite.children) {
        for (const auto& piece : frame.children) {
            // One such piece switches the whole sprite to numbered files, and a token of "0" then
            // means the file ending in "_00".
            if (piece.entries.size() == kPieceEntries && Token(piece) && *Token(piece) != "0") {
                return true;
            }
        }
    }
    return false;
}

std::string Folder(const std::string& name)
{
    const size_t separator = name.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : name.substr(0, separator);
}

// The piece file of a token; empty when the token names none (a number
// outside 0 to 99).
std::string PieceFile(const std::string& name, const std::string& token, bool numbered)
{
    // The rest of the token is a path relative to the sprite's folder: for "ui/menu.tga", the
    // token "@icons\ok.tga" gives "ui/icons/ok.tga".
    if (!token.empty() && token[0] == '@') {
        const std::string folder = Folder(name);
        std::string file = folder.empty() ? token.substr(1) : folder + "/" + token.substr(1);
        std::replace(file.begin(), file.end(), '\\', '/');
        return file;
    }
    if (!numbered) {
        return name;
    }
    // For "ui/menu.tga" the token "7" gives "ui/menu_07.tga". The limit of 99 keeps the number to
    // two digits, which with the terminator just fill the buffer.
    const int number = TagReader::ToNumber(token);
    if (number < 0 || number > 99) {
        return std::string();
    }
    const size_t separator = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (separator == std::string::npos || dot > separator);
    const std::string stem = name.substr(0, hasExtension ? dot : name.size());
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    char digits[3];
    std::snprintf(digits, sizeof digits, "%d%d", number / 10, number % 10);
    return stem + "_" + digits + extension;
}

// The rectangle inside the piece's texture, mirrored by negative sizes.
bool SetRectangle(SpritePiece& piece, const TagReader::Element& entry)
{
    // A texture x of 40 with a width of -16 gives the columns 24 to 40 and sets flipX. The piece
    // is changed only after the bounds check, so a refused rectangle leaves it as it was.
    const int left = piece.textureLeft + entry.Number(kTextureX);
    const int top = piece.textureTop + entry.Number(kTextureY);
    const int width = entry.Number(kWidth), height = entry.Number(kHeight);
    const int x0 = std::min(left, left + width), x1 = std::max(left, left + width);
    const int y0 = std::min(top, top + height), y1 = std::max(top, top + height);
    if (piece.texture == nullptr || x0 < 0 || y0 < 0 || x1 > piece.texture->width ||
        y1 > piece.texture->height) {
        return false;
    }
    piece.flipX = width < 0 ? 1 : 0;
    piece.flipY = height < 0 ? 1 : 0;
    piece.textureLeft = uint16_t(x0);
    piece.textureRight = uint16_t(x1);
    piece.textureTop = uint16_t(y0);
    piece.textureBottom = uint16_t(y1);
    piece.x = int16_t(entry.Number(kX));
    piece.y = int16_t(entry.Number(kY));
    return true;
}

void DropTexture(SpritePiece& piece)
{
    if (piece.texture != nullptr) {
        piece.texture->Release();
    }
    piece = SpritePiece{};
}

} // namespace

// Entries are read defensively: missing ones count as absent, and a piece
// whose file number or rectangle lies outside its table stays empty, with
// one log line for the file.
void CBaseSprite::LoadFromDescription(const TagReader::Element& sprite)
{
    const size_t frameCount = sprite.children.size();
    // A period that is already set, as on loading again after an Unload, wins over the file.
    // Otherwise 5 frames with a frame time of 100 give a period of 500.
    if (period == 0) {
        SetAnimation(int(frameCount) * sprite.Number(kFrameTime), int(frameCount));
    }
    // The outer vector gets its full size here, and each row before its pieces are filled. Neither
    // grows afterwards, so the pointer kept in previous stays valid across rows.
    frames.resize(frameCount);
    const bool numbered = HasNumberedPieces(sprite);
    bool badEntries = false;
    const SpritePiece* previous = nullptr;
    std::string previousToken;
    for (size_t f = 0; f < frameCount; ++f) {
        const auto& pieceElements = sprite.children[f].children;
        frames[f].resize(pieceElements.size());
        for (size_t p = 0; p < pieceElements.size(); ++p) {
            const TagReader::Element& entry = pieceElements[p];
            SpritePiece& piece = frames[f][p];
            // The size comes from the first piece that has one; a sprite that is loaded again
            // keeps the size it had.
            if (width == 0 || height == 0) {
                width = fullWidth = int16_t(entry.Number(kSpriteWidth));
                height = fullHeight = int16_t(entry.Number(kSpriteHeight));
            }
            const std::string token = Token(entry) ? *Token(entry) : std::string();
            // Neighbouring pieces with the same token share the texture without a new lookup. If
            // the previous piece got no texture, the file is tried again.
            if (previous != nullptr && previous->texture != nullptr && token == previousToken) {
                piece.texture = previous->texture;
                piece.texture->AddRef();
            } else if (const std::string file = PieceFile(name, token, numbered); file.empty()) {
                badEntries = true;
            } else if (!LoadPieceFile(file, piece)) {
                appWarning("file not found", name.c_str(), 0);
            }
            // SetRectangle adds the entry's offsets to these, so they have to start at the
            // texture's corner.
            piece.textureLeft = piece.textureTop = 0;
            if (piece.texture != nullptr && !SetRectangle(piece, entry)) {
                badEntries = true;
                DropTexture(piece);
            }
            // Pairs with the Vacate in grReleasePieceTexture, and therefore uses the final
            // rectangle with the same border.
            if (piece.texture != nullptr && piece.texture->slotMap) {
                piece.texture->slotMap->Occupy(
                    piece.textureLeft - piece.borderX, piece.textureTop - piece.borderY,
                    piece.textureRight + piece.borderX, piece.textureBottom + piece.borderY);
            }
            previous = &piece;
            previousToken = token;
        }
    }
    if (badEntries) {
        LogPrintf("Sprite %s: description entries outside their tables skipped\n", name.c_str());
    }
}
