/*
 * Checks how the resource caches share, keep and drop what they load. The tests ask Resources for
 * an object by name, then look into the global ResourceTable through the slot number stored in the
 * record, to see how many engine references it has and whether it is still there. Slot numbers are
 * copied out while the object is alive, because a purge may free the object while its slot can
 * still be looked up.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/media/Font.h"
#include "framework/media/MediaTest.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Image.h"
#include "framework/render/SpriteAnimation.h"
#include "units/navigation/PathMap.h"

namespace {

class ResourcesTest : public MediaTest {
protected:
    static int32_t EngineCount(const ResourceRecord& record)
    {
        return ResourceTable::Global().slots[record.slot].engineCount;
    }
    static bool IsLive(int32_t slot)
    {
        return ResourceTable::Global().slots[slot].record != nullptr;
    }
};

TEST_F(ResourcesTest, NamesDifferingInCaseOrSeparatorShareOneRecord)
{
    EngineRef<PathMap> map = Resources::GetNavigationMap("Levels/L1/Map.map");
    EXPECT_EQ(EngineCount(*map.Get()), 2); // the cache's and ours
    EngineRef<PathMap> again = Resources::GetNavigationMap("levels\\l1\\MAP.map");
    EXPECT_EQ(again, map);
    EXPECT_EQ(EngineCount(*map.Get()), 3);
    EXPECT_FLOAT_EQ(map->levelWidth, 1024.0f);
    EXPECT_FLOAT_EQ(map->levelHeight, 768.0f);
    EXPECT_EQ(map->CellAt(50, 40).value, 0) << "no such file: impassable everywhere";
    EXPECT_NE(Resources::GetNavigationMap("levels\\l2\\map.map"), map);

    EngineRef<SoundSample> sound = Resources::GetSound("Sounds\\Tick.wav");
    EXPECT_EQ(Resources::GetSound("sounds/tick.WAV"), sound);
    EXPECT_EQ(EngineCount(*sound.Get()), 2);
    EXPECT_EQ(Resources::GetImage("A/B.png"), Resources::GetImage("a\\b.PNG"));
}

TEST_F(ResourcesTest, PurgeDropsImagesThatOnlyTheCacheHolds)
{
    ResourceRef<Image> kept(Resources::GetImage("data/kept.png"));
    const int32_t keptSlot = kept->slot;
    // The temporary reference ends with this statement, so from here the cache alone holds the
    // image. Keeping just the slot number adds no reference.
    const int32_t droppedSlot = Resources::GetImage("data/dropped.png")->slot;
    const int32_t fontImageSlot = Resources::GetFont("data/f.fhc")->image->slot;
    ASSERT_TRUE(IsLive(droppedSlot));
    Resources::PurgeUnused(nullptr);
    EXPECT_TRUE(IsLive(keptSlot));
    EXPECT_EQ(Resources::GetImage("DATA/KEPT.png"), EngineRef<Image>(kept));
    EXPECT_FALSE(IsLive(droppedSlot));
    EXPECT_TRUE(IsLive(fontImageSlot)); // the font, kept in its cache, holds it
}

TEST_F(ResourcesTest, AMissingImageIsLoggedOnceAndStandsEmpty)
{
    for (int pass = 0; pass < 2; ++pass) {
        EngineRef<Image> image = Resources::GetImage("data/none.png");
        EXPECT_EQ(image->width, 0);
        EXPECT_EQ(image->sprite, nullptr);
        EXPECT_EQ(image->MaskBit(0, 0), -1);
        // The cache must be the last holder when the purge runs. The image is then dropped, so the
        // second pass has to try the missing file again, and the log can show that the message is
        // not repeated.
        image.Release();
        Resources::PurgeUnused(nullptr);
    }
    const std::string log = Log();
    const size_t first = log.find("\"data/none.png\" cannot be loaded");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("\"data/none.png\" cannot", first + 1), std::string::npos) << log;
}

TEST_F(ResourcesTest, UnlistedSpriteAnimationsAreEmptyReferences)
{
    EXPECT_TRUE(Resources::GetSpriteAnimation("data\\anim\\walk").IsNull());
}

} // namespace
