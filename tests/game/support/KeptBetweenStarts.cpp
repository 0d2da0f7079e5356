#include "tools/levelplay/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

// The game's tests start the game again and again, through the level fixture
// and through the program's own main loop alike.
class KeptBetweenStarts : public testing::Environment {
public:
    void SetUp() override { levelplay::KeepBetweenStarts(); }
};

testing::Environment* const kKeptBetweenStarts =
    testing::AddGlobalTestEnvironment(new KeptBetweenStarts);

} // namespace
