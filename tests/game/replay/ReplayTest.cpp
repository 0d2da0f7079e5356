// Replays of the demo levels: each level run headless with a seed and
// scripted input through the level player, and the trace lines that must
// appear in it, in order. A class that joins the demo campaign adds its rows.
#include "tools/levelplay/LevelTrace.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Replay {
    const char* name;
    int32_t level;
    uint32_t seed;
    const char* seconds;
    std::vector<std::string> actions;
    std::vector<std::string> expected;
};

const Replay kReplays[] = {
    {"level 1 left alone",
     1,
     5,
     "3",
     {},
     {"0.000 - res 15 20 10 0", "0.000 - people 1/1", "0.000 - goal 0 0/25", "0.000 - goal 3 0/20",
      "0.000 - goal 4 0/1", "0.000 - goal 9 0/3", "0.000 - goal 75 0/1", "0.000 - stars 3",
      // The resource goals take the stock the level starts with.
      "0.017 - goal 0 20/25", "0.017 - goal 3 15/20", "0.527 - sound game_start"}},
    {"level 1, the far waymark out of reach until the bridge stands, then read",
     1,
     5,
     "33",
     {"press:952,490@1", "press:90,300@2", "press:835,450@9", "press:952,490@23",
      "press:237,570@30"},
     // The broken bridge holds the far bank; an oak brings the wood up to 30,
     // past the goal's 25, which lets the bridge be mended; over it to the reading; the island
     // stays out of reach.
     {"1.003 - sound wrongclick", "1.003 - sound worker_no_path", "8.415 - goal 0 25/25",
      "9.010 Objects\\Bridge_0#0 work queued", "9.010 - res 15 5 10 0",
      "12.427 Objects\\Human#0 task build", "22.423 Objects\\Bridge_0#0 blocking 0",
      "22.423 - goal 4 1/1", "23.001 Objects\\waymark_0#0 work queued", "23.001 - res 15 0 10 0",
      "24.293 Objects\\Human#0 task action", "27.285 - goal 57 1/1", "30.005 - sound wrongclick",
      "30.005 - sound worker_no_path"}},
    {"level 1 paused for a second",
     1,
     5,
     "122",
     {"press:500,300@1", "key:Escape@2", "key:Escape@3"},
     // The second star goes at 120 s of level time, which stood still while paused.
     {"0.000 - stars 3", "0.527 - sound game_start", "121.023 - stars 2"}},
    {"level 1, the front oak chopped",
     1,
     5,
     "8",
     {"press:90,300@1"},
     // The worker chops for four seconds; the wood is booked at the tree
     // before he walks home.
     {"1.003 Objects\\Trees\\Oak#2 work queued", "3.417 Objects\\Trees\\Oak#2 interactive 0",
      "3.417 Objects\\Human#0 task axe", "7.412 - res 15 30 10 0", "7.412 - goal 9 1/3",
      "7.412 - sound tree_fall", "7.446 Objects\\Human#0 task carry"}},
    {"level 4, the harbour, left alone",
     4,
     5,
     "1",
     {},
     {"0.000 Objects\\MainBuilding#0 init blocking=42 interactive=1",
      "0.000 Objects\\Pontoon_30#0 init blocking=85 interactive=1", "0.000 - res 5 40 15 0",
      "0.000 - people 1/1", "0.000 - goal 3 0/25", "0.000 - goal 4 0/1", "0.000 - goal 63 0/1",
      "0.000 - goal 69 0/1", "0.000 - goal 109 0/1", "0.000 - stars 3",
      "0.527 - sound game_start"}},
    {"level 5, the farmland, left alone",
     5,
     5,
     "8",
     {},
     {"0.000 Objects\\Bridge_0#0 init blocking=48 interactive=1",
      "0.000 Objects\\food_field_0#0 init blocking=6 interactive=1",
      "0.000 Objects\\Buildings\\Ruins#0 init blocking=22 interactive=1",
      "0.000 Objects\\Buildings\\FoodFactory2#0 init blocking=10 interactive=1",
      "0.000 - res 10 40 20 0", "0.000 - goal 3 0/50", "0.000 - goal 97 0/2",
      // The food goal takes the stock; the net fills after its first 6 s.
      "0.017 - goal 3 10/50", "6.800 - sound fish_angled_loop",
      "6.817 Objects\\FishingNet_0#0 interactive 1"}},
    {"level 5, the bridge mended and the far waymark read",
     5,
     5,
     "28",
     {"press:680,370@1", "press:890,440@20"},
     {"1.003 Objects\\Bridge_0#0 work queued", "1.003 - res 10 15 20 0",
      "4.114 Objects\\Bridge_0#0 work working", "14.110 Objects\\Bridge_0#0 blocking 0",
      "14.110 - sound bridge_ready", "20.009 Objects\\waymark_0#0 work queued",
      "24.752 Objects\\Human#0 task action", "27.744 Objects\\waymark_0#0 work idle"}},
    {"level 6, the lumber mill and the stone pit collected",
     6,
     5,
     "15",
     {"press:344,130@1", "press:534,130@5"},
     // The pit's kind is named after the improved pit; the saw sounds once
     // the work look is full, the second click waits for the worker.
     {"0.000 Objects\\Buildings\\WoodFactory1#0 init blocking=22 interactive=1",
      "0.000 Objects\\Buildings\\StoneFactory2#0 init blocking=26 interactive=1",
      "1.003 Objects\\Buildings\\WoodFactory1#0 work queued",
      "3.842 Objects\\Buildings\\WoodFactory1#0 work working", "4.182 - sound saw",
      "5.015 Objects\\Buildings\\StoneFactory2#0 work queued",
      "5.831 Objects\\Buildings\\WoodFactory1#0 work idle", "5.831 - res 0 40 25 0",
      "12.036 Objects\\Human#0 task pick", "14.025 Objects\\Buildings\\StoneFactory2#0 work idle",
      "14.025 - res 0 40 29 0"}},
    {"level 6, a pine of the wood chopped",
     6,
     5,
     "9",
     {"press:690,470@1"},
     {"0.000 Objects\\Trees\\Pine#0 init blocking=6 interactive=1",
      "1.003 Objects\\Trees\\Pine#0 work queued", "4.199 Objects\\Human#0 task axe",
      "8.194 - res 0 45 25 0", "8.194 - sound tree_fall"}},
    {"level 6, the upgrade refused on the small stock while the mushrooms are picked",
     6,
     5,
     "8",
     {"press:152,440@1", "press:372,632@3"},
     // The start stock does not pay the upgrade, so the one worker goes to
     // the mushrooms.
     {"0.000 Objects\\mushrooms#0 init blocking=3 interactive=1",
      "0.000 Objects\\nest#0 init blocking=3 interactive=1", "0.000 - goal 12 0/1",
      "0.017 Objects\\nest#0 interactive 0", "1.003 - sound wrongclick",
      "3.009 Objects\\mushrooms#0 work queued", "3.009 - people 0/1",
      "4.437 Objects\\mushrooms#0 work working", "7.429 - res 5 35 25 0"}},
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first expected line that is not found after the ones before it.
std::string FirstMissing(const std::vector<std::string>& trace,
                         const std::vector<std::string>& expected)
{
    size_t at = 0;
    for (const std::string& line : expected) {
        while (at < trace.size() && trace[at] != line) {
            ++at;
        }
        if (at == trace.size()) {
            return line;
        }
        ++at;
    }
    return {};
}

// The replays of more than a minute, or the others: two halves of about the
// same play time that run side by side.
std::vector<size_t> ReplaysOver(bool minute)
{
    std::vector<size_t> picked;
    for (size_t i = 0; i < std::size(kReplays); ++i) {
        if ((*levelplay::ParseSeconds(kReplays[i].seconds) > 60000) == minute) {
            picked.push_back(i);
        }
    }
    return picked;
}

class DemoReplay : public testing::TestWithParam<size_t> {};

TEST_P(DemoReplay, EndsAsRecorded)
{
    const Replay& replay = kReplays[GetParam()];
    levelplay::TraceRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.level = replay.level;
    request.seed = replay.seed;
    request.durationMs = *levelplay::ParseSeconds(replay.seconds);
    for (const std::string& text : replay.actions) {
        std::string error;
        request.actions.push_back(*levelplay::ParseAction(text, error));
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(levelplay::TraceLevel(request, out, err), 0) << replay.name << ": " << err.str();
    const std::string missing = FirstMissing(Lines(out.str()), replay.expected);
    EXPECT_EQ(missing, "") << replay.name << ": the first line that differs; the trace:\n"
                           << out.str();
}

// The replay's name in the letters and digits a test name takes.
std::string ReplayName(const testing::TestParamInfo<size_t>& info)
{
    std::string name;
    for (const char c : std::string(kReplays[info.param].name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Long, DemoReplay, testing::ValuesIn(ReplaysOver(true)), ReplayName);
INSTANTIATE_TEST_SUITE_P(Short, DemoReplay, testing::ValuesIn(ReplaysOver(false)), ReplayName);

TEST(Replay, NothingHappensUnlessTheClockOrTheInputSaysSo)
{
    // Left alone, level 1 only sees its prebuilt house's first batch, which
    // then waits for a worker to fetch it.
    levelplay::TraceRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.durationMs = 20000;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(levelplay::TraceLevel(request, out, err), 0) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "4.012 - sound building_resource_generation_completed") << out.str();
}

// The memory benchmark reaches a level through the menus as a player does;
// the level must play as it does when loaded at once, or the replay would no
// longer win.
TEST(Replay, ALevelReachedThroughTheMenusPlaysAsOneLoadedAtOnce)
{
    levelplay::TraceRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.seed = 5;
    request.durationMs = 8000;
    std::string error;
    request.actions.push_back(*levelplay::ParseAction("press:90,300@1", error));
    const auto trace = [&request] {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(levelplay::TraceLevel(request, out, err), 0) << err.str();
        return out.str();
    };
    const std::string atOnce = trace();
    request.throughMenus = true;
    EXPECT_EQ(trace(), atOnce);
    EXPECT_NE(atOnce.find("task axe"), std::string::npos) << atOnce;
}

// The HUD keeps to the screen's edges, so a control is pressed by its name:
// the narrow screen's point of the pickaxe misses it on a wide screen.
TEST(Replay, AControlPressedByItsNameIsFoundAtEitherWidth)
{
    const auto clicked = [](int32_t width, const char* press) {
        levelplay::TraceRequest request;
        request.gameFolder = KELVORS_GAME_DIR;
        request.level = 3;
        request.durationMs = 4100;
        request.screenWidth = width;
        std::string error;
        request.actions.push_back(*levelplay::ParseAction(press, error));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(levelplay::TraceLevel(request, out, err), 0) << err.str();
        return out.str().find("4.012 - sound button_click") != std::string::npos;
    };
    EXPECT_TRUE(clicked(1024, "press:990,24@4"));
    EXPECT_FALSE(clicked(1366, "press:990,24@4"));
    EXPECT_TRUE(clicked(1024, "press:pickaxe@4"));
    EXPECT_TRUE(clicked(1366, "press:pickaxe@4"));
}

TEST(Replay, APressNamesAPointOrAControl)
{
    for (const char* good : {"press:pickaxe@1", "press:menu@1", "press:bonus2@1", "press:5,6@1"}) {
        std::string error;
        EXPECT_TRUE(levelplay::ParseAction(good, error)) << good << ": " << error;
    }
    for (const char* bad : {"press:shovel@1", "press:bonus0@1", "press:bonus@1", "press:5@1"}) {
        std::string error;
        EXPECT_FALSE(levelplay::ParseAction(bad, error)) << bad;
    }
}

} // namespace
