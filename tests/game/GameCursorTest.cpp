/*
 * Checks that SetCursorFromFile keeps the path even of a file it cannot load, showing the arrow
 * meanwhile, and that an empty path clears it again.
 */
#include "framework/main/GameCursor.h"
#include "engine/app/AppState.h"

#include <gtest/gtest.h>

namespace {

TEST(GameCursorTest, AFileCursorIsRememberedAndAnEmptyPathRestoresTheArrow)
{
    SetCursorFromFile("data/cursors/missing.cur");
    EXPECT_EQ(gAppState.cursorFile, "data/cursors/missing.cur");
    EXPECT_EQ(gAppState.cursor, platform::LoadStandardCursor()); // unreadable: the arrow

    SetCursorFromFile("");
    EXPECT_TRUE(gAppState.cursorFile.empty());
    EXPECT_EQ(gAppState.cursor, platform::LoadStandardCursor());
}

} // namespace
