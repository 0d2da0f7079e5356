#pragma once

#include "framework/core/Array.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/FloatRect.h"

#include <cstdint>

class Image;

// Where a request would sit in the atlas once drawn there.
struct RenderTargetSlot {
    bool ready = false;
    FloatRect rect;
};

// The renderer's atlas render target and its registry of requests (an image
// and a source rectangle each, keyed by their size in pixels). Nothing packs
// the atlas or readies a slot and the switch stays off, so drawing always takes
// the direct paths; the registry keeps its one entry for untextured drawing.
class RenderTargetCache {
public:
    static constexpr int kAtlasSize = 2048;

    struct Key {
        int32_t width;
        int32_t height;
        bool operator==(const Key&) const = default;
    };

    RenderTargetCache();
    ~RenderTargetCache();
    RenderTargetCache(const RenderTargetCache&) = delete;
    RenderTargetCache& operator=(const RenderTargetCache&) = delete;

    // The atlas, made on first use so that a run that never asks for it
    // spends no memory on it.
    ResourceRef<Image> GetAtlas();
    // Does not make the atlas.
    bool IsAtlas(const Image* image) const;
    void ReleaseAtlas();

    // Registers a request and stores its slot at location; requests for the
    // same image and source share the first one's slot. Reset nulls the
    // pointer at location.
    void Acquire(const ResourceRef<Image>& image, const FloatRect& source,
                 RenderTargetSlot** location);
    // Forgets every request, then registers the untextured one again.
    void Reset();

    // (1, 1) without an image, else the source's size in the image's pixels.
    static Key KeyOf(const Image* image, const FloatRect& source);

    int32_t EntryCount() const { return m_entries.Count(); }
    // Largest first: by height, then by width.
    Key EntryKey(int32_t i) const;

    int32_t stamp = 0;
    int32_t atlasWidth = kAtlasSize;
    int32_t atlasHeight = kAtlasSize;
    RenderTargetSlot* solidSlot = nullptr;
    bool dirty = false;
    // While set, requests leave dirty alone.
    bool holdDirty = false;
    bool enabled = false;

private:
    struct Entry {
        ResourceRef<Image> image;
        FloatRect source;
        RenderTargetSlot* slot;
        RenderTargetSlot** location;
        bool ownsSlot;
    };
    struct SizeItem {
        Key key;
        Entry* entry;
    };
    struct ImageItem {
        int32_t imageSlot;
        Entry* entry;
    };

    // Index of the first item not larger than the key (before equal keys).
    int32_t SizeLowerBound(Key key) const;
    int32_t ImageLowerBound(int32_t imageSlot) const;
    RenderTargetSlot* SharedSlot(int32_t from, const Entry& request) const;
    // Every request's pointer nulled, its slot and entry freed.
    void Forget();
    void Restamp();

    Array<SizeItem> m_entries;
    Array<ImageItem> m_byImage;
    ResourceRef<Image> m_atlas;
};
