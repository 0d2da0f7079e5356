/*
 * Reads the terrain table without any set-up call, so static initialisation must have filled it.
 */
#include "framework/main/TerrainKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(TerrainKindsTest, TheTableIsBuiltBeforeTheProgramStarts)
{
    const TerrainKind& slow = TerrainKinds[2];
    EXPECT_EQ(slow.passValue, 128);
    EXPECT_EQ(slow.speedFactor, 0.5f);
    EXPECT_EQ(slow.group, 1);
    EXPECT_EQ(slow.label, WString(u"20%"));
    EXPECT_EQ(TerrainKinds[7].passValue, 0); // the shore line cannot be walked
    EXPECT_EQ(TerrainKinds[8].label, WString(u"Внутри здания"));
    for (const TerrainKind& kind : TerrainKinds) {
        // The top byte is the same 0x60 in each colour; the lower 24 bits may differ.
        EXPECT_EQ(kind.overlayColour >> 24, 0x60u);
    }
}

} // namespace
