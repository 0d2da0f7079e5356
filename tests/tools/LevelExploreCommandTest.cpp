// kelvors-data level-explore on a copy of the built game folder whose level
// 43 lacks the two loose stones that pay for the rope bridge once the hall is
// raised first: the hall's own stone comes in slowly, and the cottages' plots
// lie past the broken bridge under ruins no settler reaches.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

class LevelExploreCommand : public CraftedGameTest {};

// The ruins on a later purchase's plot, refused as out of reach, are not
// pulled at again and again: the bridge waiting for stone gets its turn once
// the stone is in, and the order is a long wait rather than a trap.
TEST_F(LevelExploreCommand, ARefusedPullDownLeavesTheJobWaitingForStockItsTurn)
{
    std::ifstream in(KELVORS_CONTENT_DIR "/data/settings/levels/level_43.xml");
    std::string level{std::istreambuf_iterator<char>(in), {}};
    for (const std::string stone : {R"(x:i32="420" y:i32="570")", R"(x:i32="230" y:i32="70")"}) {
        const size_t at = level.find(stone);
        ASSERT_NE(at, std::string::npos) << stone;
        const size_t start = level.rfind('\n', at) + 1;
        level.erase(start, level.find('\n', at) + 1 - start);
    }
    const std::filesystem::path source = temp / "level_43.xml";
    std::ofstream(source, std::ios::binary) << level;
    ASSERT_EQ(Run({"xmlbin-encode", source.string(),
                   (game / "data/settings/levels/level_43.bin").string()}),
              0)
        << err.str();
    Run({"level-explore", game.string(), KELVORS_CONTENT_DIR "/replays", "43", "later=1",
         "orders=1", "seed=3022", "shorten=0"});
    EXPECT_NE(out.str().find("order 43003151: idle"), std::string::npos) << out.str() << err.str();
    EXPECT_EQ(out.str().find("trap"), std::string::npos) << out.str();
}

} // namespace
