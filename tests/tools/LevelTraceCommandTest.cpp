// kelvors-data level-trace: demo levels of the built game folder, run
// headless; what it refuses before any step.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <cairo.h>
#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

class LevelTraceCommand : public DataToolTest {
protected:
    int Trace(const std::vector<std::string>& rest)
    {
        std::vector<std::string> args = {"level-trace", KELVORS_GAME_DIR};
        args.insert(args.end(), rest.begin(), rest.end());
        return Run(args);
    }
};

TEST_F(LevelTraceCommand, TheSameRunTwiceGivesTheSameBytes)
{
    ASSERT_EQ(Trace({"1", "5", "2", "press:500,300@0.5", "key:Escape@1", "key:Escape@1.2"}), 0)
        << err.str();
    const std::string first = out.str();
    ASSERT_EQ(Trace({"1", "5", "2", "press:500,300@0.5", "key:Escape@1", "key:Escape@1.2"}), 0);
    EXPECT_EQ(out.str(), first);
    EXPECT_TRUE(
        first.starts_with("0.000 Objects\\Trees\\Oak#0 init blocking=6 interactive=1\n"
                          "0.000 Objects\\Trees\\Oak#1 init blocking=6 interactive=1\n"
                          "0.000 Objects\\Trees\\Oak#2 init blocking=6 interactive=1\n"
                          "0.000 Objects\\Trees\\Pine#0 init blocking=6 interactive=1\n"
                          "0.000 Objects\\Trees\\Pine#1 init blocking=6 interactive=1\n"
                          "0.000 Objects\\Trees\\Pine#2 init blocking=6 interactive=1\n"
                          "0.000 Objects\\bush#0 init blocking=3 interactive=1\n"
                          "0.000 Objects\\bush#1 init blocking=3 interactive=1\n"
                          "0.000 Objects\\MainBuilding#0 init blocking=42 interactive=1\n"
                          "0.000 Objects\\Bridge_0#0 init blocking=48 interactive=1\n"
                          "0.000 Objects\\waymark_0#0 init blocking=2 interactive=1\n"
                          "0.000 Objects\\waymark_1#0 init blocking=2 interactive=1\n"
                          "0.000 Objects\\Gates\\TutorialEndGate#0 init blocking=24 interactive=1\n"
                          "0.000 Objects\\Gates\\TurtorialEndGate_decor#0 init blocking=8 "
                          "interactive=0\n"
                          "0.000 Objects\\BuildingPlace#0 init blocking=0 interactive=1\n"
                          "0.000 Objects\\Buildings\\House1#0 init blocking=18 interactive=1\n"))
        << "the level's map objects in placement order: " << first;
    EXPECT_NE(first.find("0.000 Objects\\BuildingPlace#4 init blocking=0 interactive=0\n"
                         "0.000 Objects\\LevelCompletedWorkerZone#0 init blocking=0 interactive=1\n"
                         "0.000 Objects\\LevelCompletedWorkerZone#1 init blocking=0 interactive=1\n"
                         "0.000 - res "),
              std::string::npos)
        << "then the gathering zones and its counters: " << first;
}

TEST_F(LevelTraceCommand, RefusesBadScriptsBeforeAnyStep)
{
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"1", "5", "1", "click:Objects\\01_comics#9@0.1"}, "unknown object: Objects\\01_comics#9"},
        {{"1", "5", "1", "key:NoSuchKey@0"}, "unknown key: NoSuchKey"},
        {{"1", "5", "1", "wave:-@0"}, "unknown action: wave:-@0"},
        {{"1", "5", "1", "click:-@0.1234"}, "bad time in action: click:-@0.1234"},
        {{"1", "5", "1", "press:5@0"}, "bad argument in action: press:5@0"},
        {{"1", "5", "1", "press:bonus9@0"}, "no such control in the level: bonus9"},
        {{"1", "5", "1", "mode=easy"}, "unknown mode: easy"},
        {{"1", "5", "1", "width=1600"}, "the width is 1024 to 1366: width=1600"},
        {{"1", "5", "1", "width=800"}, "the width is 1024 to 1366: width=800"},
        {{"1", "x", "1"}, "whole numbers"},
        {{"99", "5", "1"}, "no level 99 in the level table"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trace(c.args), 2) << c.error;
        EXPECT_EQ(out.str(), "") << c.error;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    }
}

// The player's mode: hardcore's own star times, and relax's untimed play,
// where the time artefacts cannot be dug.
TEST_F(LevelTraceCommand, TheModeChangesTheStarTimesAndTheArtefacts)
{
    struct Case {
        const char* mode;
        const char* starLost; // on level 33 within 125 s; empty for never
        const char* artefact; // level 17's first at the start
    };
    const Case cases[] = {
        {"", "124.015 - stars 2\n", "interactive=1"},
        {"mode=normal", "124.015 - stars 2\n", "interactive=1"},
        {"mode=hardcore", "112.013 - stars 2\n", "interactive=1"},
        {"mode=relax", "", "interactive=0"},
    };
    for (const Case& c : cases) {
        const auto traceIn = [&](std::vector<std::string> args) {
            if (*c.mode != '\0') {
                args.push_back(c.mode);
            }
            EXPECT_EQ(Trace(args), 0) << c.mode << ": " << err.str();
            return out.str();
        };
        const std::string timed = traceIn({"33", "5", "125"});
        const std::string lost = *c.starLost != '\0' ? c.starLost : " - stars 2\n";
        EXPECT_EQ(timed.find(lost) != std::string::npos, *c.starLost != '\0')
            << c.mode << ": " << timed;
        const std::string artefacts = traceIn({"17", "5", "0"});
        EXPECT_NE(artefacts.find("0.000 Objects\\TimeArtefact\\Flowers_red#0 init blocking=0 " +
                                 std::string(c.artefact) + "\n"),
                  std::string::npos)
            << c.mode << ": " << artefacts;
    }
}

// A shot names its file from the caller's folder and holds the level as drawn:
// the window's size and more than a few colours.
TEST_F(LevelTraceCommand, AShotWritesTheDrawnFrameAsPng)
{
    const std::string file = (temp / "start.png").string();
    ASSERT_EQ(Trace({"1", "5", "1", "shot:" + file + "@0.5", "shot:/nowhere/x.png@0.6"}), 0)
        << err.str();
    EXPECT_NE(err.str().find("cannot write the frame to /nowhere/x.png"), std::string::npos)
        << err.str();
    cairo_surface_t* shot = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(shot), 1024);
    EXPECT_EQ(cairo_image_surface_get_height(shot), 768);
    std::set<uint32_t> colours;
    const unsigned char* data = cairo_image_surface_get_data(shot);
    const int stride = cairo_image_surface_get_stride(shot);
    for (int y = 0; y < 768; y += 16) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < 1024; x += 16) {
            colours.insert(row[x]);
        }
    }
    EXPECT_GT(colours.size(), 50u);
    cairo_surface_destroy(shot);
}

// Shots draw frames the run would not draw otherwise: the run stays the same,
// and a shot during a talk holds its comic panel. Level 39's Indian talks
// from about 6.7 s for about 9.4 s.
TEST_F(LevelTraceCommand, ShotsDuringATalkLeaveTheRunAsItWas)
{
    const std::vector<std::string> run = {"39", "5", "18", "click:Objects\\Indian_npc#0@0.8"};
    ASSERT_EQ(Trace(run), 0) << err.str();
    const std::string plain = out.str();
    ASSERT_NE(plain.find(" - dialog NPCDialogDunmeli npc_indian_speech_0_level_39 closed\n"),
              std::string::npos)
        << plain;
    const std::string file = (temp / "talk.png").string();
    std::vector<std::string> shots = run;
    shots.insert(shots.end(),
                 {"shot:" + file + "@7.5", "shot:" + (temp / "later.png").string() + "@11"});
    ASSERT_EQ(Trace(shots), 0) << err.str();
    EXPECT_EQ(out.str(), plain);

    cairo_surface_t* shot = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    // The panel's warm ground by its top left corner (512 - 200 + 18, 344 - 130 + 36).
    const unsigned char* row = cairo_image_surface_get_data(shot) +
                               static_cast<ptrdiff_t>(250 * cairo_image_surface_get_stride(shot));
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[330];
    cairo_surface_destroy(shot);
    const int expected[3] = {238, 221, 176};
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(int((pixel >> (16 - 8 * channel)) & 0xFF), expected[channel], 10)
            << "channel " << channel << " of " << std::hex << pixel;
    }
}

// Level 10's lava pool lies in the playfield's south-west corner, and the
// wide screen's left margin mirrors it: the margin glows with the same
// moving lava as the pool, rather than ending in flat red at the playfield's
// edge. A wide frame is drawn into the 1024 by 768 window whole, 0.75 of its
// size, below a band of 96 rows.
TEST_F(LevelTraceCommand, TheLavaGlowsOnInTheWideScreensMargin)
{
    const std::string file = (temp / "lava.png").string();
    ASSERT_EQ(Trace({"10", "5", "1", "width=1366", "shot:" + file + "@0.5"}), 0) << err.str();
    cairo_surface_t* shot = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(shot);
    const int stride = cairo_image_surface_get_stride(shot);
    // The bright crackle among the points from left to right, rows 690 to
    // 735 of the level, every other point.
    const auto glowing = [&](int left, int right) {
        int count = 0;
        for (int y = 690; y < 736; y += 2) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                data + static_cast<ptrdiff_t>(96 + y * 3 / 4) * stride);
            for (int x = left; x < right; x += 2) {
                const uint32_t pixel = row[(x + 171) * 3 / 4];
                count += ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 150 ? 1 : 0;
            }
        }
        return count;
    };
    const int pool = glowing(10, 110);
    const int margin = glowing(-110, -10);
    cairo_surface_destroy(shot);
    EXPECT_GT(pool, 100);
    EXPECT_GT(margin, pool / 2);
}

TEST_F(LevelTraceCommand, AMissingGameFolderFails)
{
    EXPECT_EQ(Run({"level-trace", (temp / "nowhere").string(), "1", "5", "1"}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
}

} // namespace
