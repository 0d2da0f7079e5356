/*
 * Reads an animation file into a node tree. LoadTopLevel empties the node, reads the play tracks
 * from the neighbouring file and hands the main file to ReadRecords. That reads tagged records
 * until the end tag, after which come the key lists and the children, each child read by
 * ReadRecords from the same stream. An image record may name another animation, which goes back
 * through LoadTopLevel into the same node. One LoadChain accompanies the whole load and enforces
 * its limits.
 */
#include "framework/anim/N_Animation.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/fonts/CGraphFont.h"
#include "engine/fonts/Fonts.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Sprites.h"
#include "framework/anim/AnimFileReader.h"
#include "framework/anim/CGlobalTextContainer.h"

#include <algorithm>

// The files being read, outermost first, and how deep nodes and included
// files nest, so that a file that reaches itself is refused.
struct N_Animation::LoadChain {
    // Put in front of image and font names at every level, included files too; Load sets it once.
    std::string folder;
    // Holds only files that are open now, so a file may be included twice side by side but not
    // from within itself.
    std::vector<std::string> files;
    // Child levels and included files raise the same counter, so together they may not pass
    // kMaxDepth.
    int depth = 0;
    // Starts at 1 for the root node; this and the include count only grow during a load.
    int32_t nodes = 1;
    int32_t includes = 0;
    // An included file that was refused or damaged.
    bool failed = false;
};

namespace {

constexpr int32_t kTagEnd = 999;
// A key record with an empty string; a key list and a node at their smallest.
constexpr size_t kKeySize = 40;
// The list's unused first number and its key count, four bytes each.
constexpr size_t kKeyListSize = 8;
// One record header, a tag and a size.
constexpr size_t kNodeSize = 8;
// Three string lengths and two times.
constexpr size_t kPlayTrackSize = 20;

// Gives back false so that a reader can log and fail in one return statement.
bool Damaged(const std::string& path, const AnimFileReader& file, const char* what)
{
    LogPrintf("Animation %s is damaged: %s at byte %zu; reading stopped", path.c_str(), what,
              file.Position());
    return false;
}

// A string record: no string for a length below 1; a zero byte ends it. A
// string that does not fit leaves `text` as it was.
bool ReadString(AnimFileReader& file, int32_t length, std::string& text)
{
    std::string read;
    if (length >= 1 && !file.Text(length, read)) {
        return false;
    }
    // Without a zero byte, find gives npos and substr keeps the whole string.
    text = read.substr(0, read.find('\0'));
    return true;
}

// Paths name one file whatever their case and separators.
std::string FileKey(const std::string& path)
{
    // A file the manager does not find is known by its given path. Folding makes "Anim\Fire.anm2"
    // and "anim/fire.anm2" the same key.
    std::string key = cFileManager::Instance()->FindFile(path);
    if (key.empty()) {
        key = path;
    }
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
        return c == '\\' ? '/' : c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    });
    return key;
}

// An image also counts as present through its description file: for "a/b.png" that is "a/b.xml".
bool ImagePresent(const std::string& path)
{
    return FileExists(path.c_str()) ||
           FileExists((path.substr(0, path.find('.')) + ".xml").c_str());
}

bool FontPresent(const std::string& path)
{
    const sFontFile found = cFileManager::Instance()->FindFont(path);
    return !found.path.empty() && cFileManager::Instance()->ExistsPath(found.path);
}

// The path with everything after its first '.' replaced; empty without one.
std::string Companion(const std::string& path, const char* extension)
{
    const size_t dot = path.find('.');
    return dot == std::string::npos ? std::string() : path.substr(0, dot + 1) + extension;
}

} // namespace

bool N_Animation::Load(const std::string& path, const std::string& folder)
{
    LoadChain chain;
    chain.folder = folder;
    // A bad inclusion does not stop the outer file from being read, but the load as a whole still
    // reports false.
    return LoadTopLevel(path, chain) && !chain.failed;
}

bool N_Animation::LoadTopLevel(const std::string& path, LoadChain& chain)
{
    const std::string key = FileKey(path);
    if (std::find(chain.files.begin(), chain.files.end(), key) != chain.files.end()) {
        LogPrintf("Animation %s includes itself; the inclusion is skipped", path.c_str());
        return false;
    }
    if (chain.depth >= kMaxDepth) {
        LogPrintf("Animation %s nests deeper than %d levels; not loaded", path.c_str(), kMaxDepth);
        return false;
    }
    // The outermost file counts as one of the allowed files. Files turned away by the two checks
    // above are not counted.
    if (++chain.includes > kMaxIncludes) {
        LogPrintf("Animation %s: more than %d files included; not loaded", path.c_str(),
                  kMaxIncludes);
        return false;
    }
    // The refusals above leave the node untouched. From here on its content is lost: for an
    // inclusion, that covers what the outer file's earlier records set in this node, while its
    // later records apply on top of the included ones.
    ReleaseContent();
    Reset();
    name = path;
    // Comes after Reset, which keeps the root flag that decides about sorting, and before the main
    // file is opened, so the play tracks are there even if that fails.
    ReadPlayTracks(path);
    AnimFileReader file;
    if (!file.Open(path)) {
        LogPrintf("Animation %s cannot be read", path.c_str());
        return false;
    }
    chain.files.push_back(key);
    ++chain.depth;
    // The result is held until the depth and the file list are restored, so a damaged inclusion
    // leaves the chain right for the files around it.
    const bool ok = ReadRecords(file, path, chain);
    --chain.depth;
    chain.files.pop_back();
    return ok;
}

void N_Animation::ReadPlayTracks(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // Only a four-character extension has a play-track file: "fire.anm2" leads to "fire.apl".
    if (dot == std::string::npos || path.size() - dot - 1 != 4) {
        return;
    }
    const std::string aplPath = path.substr(0, dot + 1) + "apl";
    AnimFileReader file;
    int32_t count = 0;
    // Having no such file is normal, so nothing is logged.
    if (!file.Open(aplPath)) {
        return;
    }
    if (!file.I32(count) || !file.Fits(count, kPlayTrackSize)) {
        Damaged(aplPath, file, "the play-track count does not fit");
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto track = std::make_unique<PlayTrack>();
        int32_t lengths[3] = {};
        if (!file.I32(lengths[0]) || !ReadString(file, lengths[0], track->first) ||
            !file.I32(lengths[1]) || !ReadString(file, lengths[1], track->second) ||
            !file.I32(lengths[2]) || !ReadString(file, lengths[2], track->third) ||
            !file.F32(track->start) || !file.F32(track->end)) {
            Damaged(aplPath, file, "a play track is cut short");
            // Leaves only the loop: tracks already read stay and are still sorted below.
            break;
        }
        playTracks.push_back(std::move(track));
    }
    if (rootFlag != 0) {
        // Stable, so tracks with equal start times keep their order in the file.
        std::stable_sort(playTracks.begin(), playTracks.end(),
                         [](const auto& a, const auto& b) { return a->start < b->start; });
    }
}

bool N_Animation::ReadRecords(AnimFileReader& file, const std::string& path, LoadChain& chain)
{
    // Running out of data between two records is a valid end; such a node has no keys or children
    // of its own.
    while (file.Left() > 0) {
        int32_t tag = 0;
        int32_t size = 0;
        if (!file.I32(tag) || !file.I32(size)) {
            return Damaged(path, file, "a record header is cut short");
        }
        if (tag == kTagEnd) {
            return ReadKeysAndChildren(file, path, chain);
        }
        if (!ReadRecord(file, tag, size, chain)) {
            return Damaged(path, file, ("record " + std::to_string(tag) + " does not fit").c_str());
        }
    }
    return true;
}

// The record's size matters only to strings and unknown tags. The number records read their fixed
// width and ignore it.
bool N_Animation::ReadRecord(AnimFileReader& file, int32_t tag, int32_t size, LoadChain& chain)
{
    std::string text;
    switch (tag) {
    case 0:
        return true;
    case 1:
        return file.I32(counter);
    case 2:
        return file.I32(frameCount);
    case 3:
        return file.I32(hAlign);
    case 4:
        return file.I32(vAlign);
    case 5:
        return file.I32(kind);
    case 6:
        return file.I32(copyCount);
    case 7:
        return file.F32(length);
    case 8:
        return file.U8(colourMode);
    case 9:
        return file.U8(visible);
    case 10:
        return ReadString(file, size, name);
    case 11:
        if (!ReadString(file, size, textKey)) {
            return false;
        }
        // With no text container the index is -1, for which DrawText draws nothing.
        textIndex = CGlobalTextContainer::Instance() != nullptr
                        ? CGlobalTextContainer::Instance()->FindOrAdd(textKey)
                        : -1;
        return true;
    case 12:
        if (!ReadString(file, size, text)) {
            return false;
        }
        // LoadImage overwrites the sprite pointer, so the old reference has to be given back
        // first. The old mask belongs to the old picture and goes with it.
        grReleaseSprite(sprite);
        sprite = nullptr;
        mask.reset();
        folder = chain.folder;
        imageName = text;
        if (!LoadImage(chain)) {
            // Only noted, because the outer file itself is intact and reading can go on.
            chain.failed = true;
        }
        return true;
    case 13:
        if (!ReadString(file, size, text)) {
            return false;
        }
        // LoadFont does nothing while a font is set, so a second font record takes effect only
        // after this release.
        grReleaseFont(font);
        font = nullptr;
        folder = chain.folder;
        fontName = text;
        LoadFont();
        return true;
    case 14:
        return file.U8(clip);
    case 15:
        return file.I32(wrap);
    case 16:
        return file.F32(lineFactor);
    case 17:
        return file.U8(tag17);
    case 18:
        return file.U8(loop);
    default:
        // Skipping by the size brings the reader to the next record header.
        return file.Skip(size);
    }
}

bool N_Animation::ReadKeysAndChildren(AnimFileReader& file, const std::string& path,
                                      LoadChain& chain)
{
    int32_t lists = 0;
    if (!file.I32(lists) || !file.Fits(lists, kKeyListSize)) {
        return Damaged(path, file, "the key-list count does not fit");
    }
    // List numbers start at 1 and list n fills track n - 1. Surplus lists are still read through,
    // because the child count lies behind them.
    for (int list = 1; list <= lists; ++list) {
        if (!ReadKeyList(file, list, path)) {
            return false;
        }
    }
    if (lists > kTrackCount) {
        LogPrintf("Animation %s: node \"%s\" has %d key lists; those above %d are dropped",
                  path.c_str(), name.c_str(), lists, kTrackCount);
    }
    int32_t count = 0;
    if (!file.I32(count) || !file.Fits(count, kNodeSize)) {
        return Damaged(path, file, "the child count does not fit");
    }
    if (count > 0 && chain.depth >= kMaxDepth) {
        return Damaged(path, file, "children nest too deep");
    }
    for (int32_t i = 0; i < count; ++i) {
        if (++chain.nodes > kMaxNodes) {
            return Damaged(path, file, "the animation holds too many nodes");
        }
        auto child = std::make_unique<N_Animation>(rootFlag);
        ++chain.depth;
        const bool ok = child->ReadRecords(file, path, chain);
        --chain.depth;
        // A child that failed is linked in as well, so what was read before the fault stays in the
        // tree.
        child->parent = this;
        children.push_back(std::move(child));
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool N_Animation::ReadKeyList(AnimFileReader& file, int list, const std::string& path)
{
    // Read only to get past it to the key count.
    int32_t ignored = 0;
    int32_t count = 0;
    if (!file.I32(ignored) || !file.I32(count) || !file.Fits(count, kKeySize)) {
        return Damaged(path, file, "a key count does not fit");
    }
    for (int32_t i = 0; i < count; ++i) {
        auto key = std::make_unique<N_Key>();
        int32_t textLength = 0;
        // The fields must be read in this order, which is their order in the file; nine numbers
        // and the text length make up the 40 bytes of kKeySize.
        if (!file.F32(key->time) || !file.F32(key->value) || !file.F32(key->spread) ||
            !file.I32(key->extra) || !file.I32(key->filter.mode) ||
            !file.F32(key->filter.endTimeTangent) || !file.F32(key->filter.endValueTangent) ||
            !file.F32(key->filter.startTimeTangent) || !file.F32(key->filter.startValueTangent) ||
            !file.I32(textLength) || !ReadString(file, textLength, key->text)) {
            return Damaged(path, file, "a key is cut short");
        }
        if (list <= kTrackCount) {
            tracks[size_t(list - 1)].push_back(std::move(key));
        }
    }
    return true;
}

bool N_Animation::LoadImage(LoadChain& chain)
{
    const std::string path = folder + imageName;
    if (!ImagePresent(path)) {
        LogPrintf("Animation image %s not found", path.c_str());
        // A missing picture is no failure: the node simply shows none and the load can still
        // succeed.
        return true;
    }
    if (path.find(".anm2") != std::string::npos) {
        return LoadTopLevel(path, chain);
    }
    sprite = grLoadSprite(path, nullptr);
    if (sprite == nullptr) {
        return true;
    }
    // Uses the frame count known at this moment, so its record has to come before the image record
    // to have an effect.
    if (frameCount > 1) {
        grSetSpriteAnimation(sprite, 1000, frameCount);
    }
    if (!tracks[kWidth].empty() && !tracks[kHeight].empty()) {
        tracks[kWidth].front()->value = sprite->width;
        tracks[kHeight].front()->value = sprite->height;
    }
    // For "fire.png" the mask is "fire.raw". It needs the sprite's size, so it comes after the
    // sprite; without the file the mask stays null.
    const std::string maskPath = Companion(path, "raw");
    if (!maskPath.empty() && FileExists(maskPath.c_str())) {
        mask = std::make_unique<C_MaskDesc>(maskPath, sprite->width, sprite->height, frameCount);
        mask->Load();
    }
    return true;
}

// Meant for a fresh node, since it overwrites the pointers without releasing them. The sprite and
// font references taken here are given back by the copy's ReleaseContent; the mask is an object of
// its own.
void N_Animation::ShareMedia(const N_Animation& source)
{
    sprite = grRetainSprite(source.sprite);
    mask = source.mask != nullptr ? std::make_unique<C_MaskDesc>(*source.mask) : nullptr;
    font = source.font;
    if (font != nullptr) {
        font->AddRef();
    }
}

void N_Animation::LoadFont()
{
    const std::string path = folder + fontName;
    // When the font is not found the pointer stays null and DrawText leaves the text out.
    if (font == nullptr && !fontName.empty() && FontPresent(path)) {
        font = grLoadFont(path, nullptr, nullptr);
    }
}
