/*
 * Builds small animation files in memory with the writer library, saves them in the test's folder
 * and runs the data tool's anm2-dump command on them. The exit code and the two captured streams
 * are then compared with what is expected.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/config/Ini.h"
#include "support/TempDir.h"
#include "tools/anim/AnimWriter.h"
#include "tools/datatool/DataTool.h"

namespace {

namespace aw = animwriter;

class Anm2Dump : public testsupport::TempDirTest {
protected:
    // Runs before the fixture's members are destroyed, so the temporary folder still exists at
    // this point.
    void TearDown() override { IniCloseAll(); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        return temp.Write(name, std::string(bytes.begin(), bytes.end())).string();
    }

    int Run(const std::string& file)
    {
        // Both streams are emptied first, so after several runs in one test they hold the last
        // run's text alone.
        out.str("");
        err.str("");
        return datatool::RunDataTool({"kelvors-data", "anm2-dump", file}, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(Anm2Dump, PrintsPlayTracksNodesTracksAndKeys)
{
    aw::Key sound;
    sound.time = 1.5f;
    sound.text = "door";
    sound.mode = 1;
    aw::Key x;
    x.value = 0.25f;
    x.spread = 2.0f;
    aw::Node child;
    child.Text(aw::kName, "door").Int(aw::kKind, 1).Keys(aw::kSound, {sound});
    aw::Node root;
    root.Text(aw::kName, "scene").Int(aw::kHAlign, -1).Byte(aw::kLoop, 1).Keys(aw::kX, {x});
    root.Child(child);
    const std::string file = Write("scene.anm2", aw::WriteAnm2(root));
    // Run is given just the .anm2 name; the play-track line comes from this file of the same base
    // name beside it.
    Write("scene.apl", aw::WriteApl({{"intro", "a", "b", 0.5f, 2.0f}}));

    EXPECT_EQ(Run(file), 0) << err.str();
    // A node's own tracks come before its child nodes, and each level indents by two spaces. The
    // -1 set for kHAlign shows as "align -1 0" and kLoop as "loop 1", while fields left unset show
    // their defaults, as in the child's "align 0 0".
    EXPECT_EQ(out.str(),
              "play-track start 0.5 end 2 \"intro\" \"a\" \"b\"\n"
              "node \"scene\"\n"
              "  counter 0 frames 1 align -1 0 kind 0 copies 0 length 0 colour-mode 1 visible 1 "
              "clip 0 wrap 1 line-factor 1 tag17 0 loop 1\n"
              "  track 1 x\n"
              "    key time 0 value 0.25 spread 2 extra 0 mode 0 tangents 1 0 1 0\n"
              "  node \"door\"\n"
              "    counter 0 frames 1 align 0 0 kind 1 copies 0 length 0 colour-mode 1 visible 1 "
              "clip 0 wrap 1 line-factor 1 tag17 0 loop 0\n"
              "    track 10 sound\n"
              "      key time 1.5 value 0 spread 0 extra 0 mode 1 tangents 1 0 1 0 \"door\"\n");
}

TEST_F(Anm2Dump, DamagedAndMissingFiles)
{
    std::vector<uint8_t> bytes = aw::WriteAnm2(aw::Node().Text(aw::kName, "cut"));
    // Losing the last 10 bytes must give exit code 1, yet the node read before the cut is still
    // printed.
    bytes.resize(bytes.size() - 10);
    EXPECT_EQ(Run(Write("cut.anm2", bytes)), 1);
    EXPECT_NE(out.str().find("node \"cut\""), std::string::npos);
    EXPECT_NE(err.str().find("damaged"), std::string::npos);

    EXPECT_EQ(Run((temp / "absent.anm2").string()), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

} // namespace
