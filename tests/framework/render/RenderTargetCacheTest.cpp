/*
 * Checks how the render target cache keys its requests, shares slots between them and orders its
 * entries. Acquire takes an image, a source rectangle in fractions and the address of a slot
 * pointer, and EntryKey and EntryCount then show the sorted list. The images carry just a size,
 * since keys come from pixel dimensions.
 */
#include "framework/render/RenderTargetCache.h"
#include "framework/render/Image.h"

#include <gtest/gtest.h>

namespace {

using Key = RenderTargetCache::Key;

// A record of the given size; no picture is needed to key requests.
ResourceRef<Image> Sized(int width, int height)
{
    ResourceRef<Image> image(new Image());
    image->width = width;
    image->height = height;
    return image;
}

const FloatRect kWhole{0, 0, 1, 1};

TEST(RenderTargetCache, StartsWithTheUntexturedEntryAndNoAtlas)
{
    RenderTargetCache cache;
    ASSERT_EQ(cache.EntryCount(), 1);
    EXPECT_EQ(cache.EntryKey(0), (Key{1, 1}));
    ASSERT_NE(cache.solidSlot, nullptr);
    EXPECT_FALSE(cache.solidSlot->ready);
    EXPECT_FALSE(cache.enabled);
    EXPECT_FALSE(cache.dirty);
    EXPECT_FALSE(cache.IsAtlas(nullptr));
}

TEST(RenderTargetCache, SameImageAndSourceShareASlotUntilReset)
{
    RenderTargetCache cache;
    ResourceRef<Image> image = Sized(64, 64);
    RenderTargetSlot* first = nullptr;
    RenderTargetSlot* second = nullptr;
    RenderTargetSlot* otherSource = nullptr;
    cache.Acquire(image, {0, 0, 0.5f, 0.5f}, &first);
    cache.Acquire(image, {0, 0, 0.5f, 0.5f}, &second);
    cache.Acquire(image, {0.5f, 0.5f, 0.5f, 0.5f}, &otherSource);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_NE(otherSource, first);
    // Three requests join the untextured entry: the repeated one has an entry of its own and
    // shares just the slot.
    EXPECT_EQ(cache.EntryCount(), 4);
    EXPECT_TRUE(cache.dirty);

    cache.Reset();
    // Reset is handed none of these pointers, so it clears them through the addresses given to
    // Acquire.
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(otherSource, nullptr);
    EXPECT_EQ(cache.EntryCount(), 1);
    EXPECT_FALSE(cache.dirty);
}

TEST(RenderTargetCache, KeysOrderLargestFirstByHeightThenWidth)
{
    RenderTargetCache cache;
    RenderTargetSlot* slots[3] = {};
    cache.Acquire(Sized(30, 10), kWhole, &slots[0]);
    cache.Acquire(Sized(10, 20), kWhole, &slots[1]);
    cache.Acquire(Sized(40, 10), kWhole, &slots[2]);
    ASSERT_EQ(cache.EntryCount(), 4);
    // Height decides before area: 10 x 20 comes ahead of 40 x 10.
    EXPECT_EQ(cache.EntryKey(0), (Key{10, 20}));
    EXPECT_EQ(cache.EntryKey(1), (Key{40, 10}));
    EXPECT_EQ(cache.EntryKey(2), (Key{30, 10}));
    EXPECT_EQ(cache.EntryKey(3), (Key{1, 1}));
}

TEST(RenderTargetCache, KeyIsTheSourceSizeInPixelsWithHalvesRoundedDown)
{
    const ResourceRef<Image> image = Sized(10, 20);
    EXPECT_EQ(RenderTargetCache::KeyOf(nullptr, kWhole), (Key{1, 1}));
    // 0.25 of 10 is 2.5, which gives 2; below, -3.5 goes down to -4 and loses its sign.
    EXPECT_EQ(RenderTargetCache::KeyOf(image.Get(), {0, 0, 0.25f, 0.5f}), (Key{2, 10}));
    EXPECT_EQ(RenderTargetCache::KeyOf(image.Get(), {0, 0, -0.35f, 1}), (Key{4, 20}));
}

} // namespace
