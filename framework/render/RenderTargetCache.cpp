/*
 * Keeps a registry of drawing requests in two sorted lists, one by pixel size and one by image,
 * whose items point to the same entries. Acquire adds to both, and Forget frees through the size
 * list and clears both. The atlas image has a separate life: it is created on demand and survives
 * Reset.
 */
#include "framework/render/RenderTargetCache.h"

#include "engine/app/App.h"
#include "framework/render/Image.h"
#include "framework/render/Math.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The stamp sits this far behind the clock, so the first use finds it stale.
constexpr int32_t kStampLead = 10000;

bool Larger(RenderTargetCache::Key a, RenderTargetCache::Key b)
{
    return a.height != b.height ? a.height > b.height : a.width > b.width;
}

int32_t PixelsOf(int32_t imageSize, float fraction)
{
    // A mirrored source has a negative fraction, so the sign is dropped: 256 pixels at -0.5 give
    // 128.
    return std::abs(static_cast<int32_t>(Math::Round(static_cast<float>(imageSize) * fraction)));
}

} // namespace

RenderTargetCache::RenderTargetCache()
{
    Reset();
}

RenderTargetCache::~RenderTargetCache()
{
    Forget();
}

ResourceRef<Image> RenderTargetCache::GetAtlas()
{
    if (m_atlas.IsNull()) {
        m_atlas = Image::CreateRenderTarget(atlasWidth, atlasHeight);
    }
    return m_atlas;
}

bool RenderTargetCache::IsAtlas(const Image* image) const
{
    // The null test matters while no atlas exists, as a null image would otherwise equal the null
    // atlas pointer.
    return image != nullptr && image == m_atlas.Get();
}

void RenderTargetCache::ReleaseAtlas()
{
    m_atlas.Release();
}

RenderTargetCache::Key RenderTargetCache::KeyOf(const Image* image, const FloatRect& source)
{
    if (image == nullptr) {
        return {1, 1};
    }
    return {PixelsOf(image->width, source.width), PixelsOf(image->height, source.height)};
}

RenderTargetCache::Key RenderTargetCache::EntryKey(int32_t i) const
{
    return m_entries.At(i).key;
}

// The address in location is kept and written again when the registry is forgotten, so the pointer
// it names must outlive the entry.
void RenderTargetCache::Acquire(const ResourceRef<Image>& image, const FloatRect& source,
                                RenderTargetSlot** location)
{
    const Key key = KeyOf(image.Get(), source);
    const int32_t at = SizeLowerBound(key);
    auto* entry = new Entry{image, source, nullptr, location, false};
    // Equal keys lie side by side and at is the first of them, so the search for a matching
    // request can start there.
    entry->slot = SharedSlot(at, *entry);
    if (entry->slot == nullptr) {
        entry->slot = new RenderTargetSlot();
        // Marks the one entry that frees the slot; entries sharing it leave the flag false, or the
        // slot would be deleted twice.
        entry->ownsSlot = true;
    }
    m_entries.InsertAt(at, SizeItem{key, entry});
    *location = entry->slot;
    // Requests without an image are filed under -1.
    const int32_t imageSlot = image.IsNull() ? -1 : image->slot;
    m_byImage.InsertAt(ImageLowerBound(imageSlot), ImageItem{imageSlot, entry});
    if (!holdDirty) {
        dirty = true;
    }
}

void RenderTargetCache::Reset()
{
    Forget();
    // The entry writes to this object's own solidSlot, so the cache must stay at one address.
    Acquire(ResourceRef<Image>(), FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, &solidSlot);
    // Cleared after Acquire, which may have just set it.
    dirty = false;
    holdDirty = false;
    Restamp();
}

void RenderTargetCache::Forget()
{
    for (const SizeItem& item : m_entries) {
        Entry* entry = item.entry;
        *entry->location = nullptr;
        if (entry->ownsSlot) {
            delete entry->slot;
        }
        delete entry;
    }
    m_entries.Clear();
    m_byImage.Clear();
}

int32_t RenderTargetCache::SizeLowerBound(Key key) const
{
    // The list runs from large to small, so the search must use the same ordering as the
    // insertions; a different comparison would break both.
    const SizeItem* found =
        std::lower_bound(m_entries.begin(), m_entries.end(), key,
                         [](const SizeItem& item, Key k) { return Larger(item.key, k); });
    return static_cast<int32_t>(found - m_entries.begin());
}

int32_t RenderTargetCache::ImageLowerBound(int32_t imageSlot) const
{
    const ImageItem* found =
        std::lower_bound(m_byImage.begin(), m_byImage.end(), imageSlot,
                         [](const ImageItem& item, int32_t slot) { return item.imageSlot < slot; });
    return static_cast<int32_t>(found - m_byImage.begin());
}

RenderTargetSlot* RenderTargetCache::SharedSlot(int32_t from, const Entry& request) const
{
    const Key key = KeyOf(request.image.Get(), request.source);
    // The scan ends at the first different size, since no match can lie beyond it.
    for (int32_t i = from; i < m_entries.Count() && m_entries.ElementAt(i).key == key; ++i) {
        const Entry& entry = *m_entries.ElementAt(i).entry;
        if (entry.image == request.image && entry.source == request.source) {
            return entry.slot;
        }
    }
    return nullptr;
}

void RenderTargetCache::Restamp()
{
    stamp = static_cast<int32_t>(appGetTime()) - kStampLead;
}
