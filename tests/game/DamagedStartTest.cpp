// The program and the level player started as child processes on a copy of
// the demo game folder with one file damaged: a start that cannot go on ends
// through the one shutdown with its message and status, any other start
// plays, and neither leaves a sanitizer report.
#include "support/ChildProcess.h"
#include "support/NamedPipe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::ChildResult;
using testsupport::RunChild;

const std::string kRandomBytes("\x9b\x07\xe3[main\x00\xffname=\x12\x80\x80\xc3\x28\n\x01", 22);

class DamagedStartTest : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        testsupport::LinkTree(KELVORS_GAME_DIR, Game());
        Replace("game.ini", Original("game.ini"));
    }

    fs::path Game() const { return temp / "game"; }
    fs::path User() const { return temp / "user"; }

    void Replace(const std::string& name, const std::string& bytes) const
    {
        testsupport::Unlink(Game(), name);
        temp.Write("game/" + name, bytes);
    }
    std::string Original(const std::string& name) const
    {
        return testsupport::TempDir::Read(fs::path(KELVORS_GAME_DIR) / name);
    }

    std::vector<std::string> Variables() const
    {
        return {
            "XDG_DATA_HOME=" + User().string(), "XDG_CACHE_HOME=" + (temp / "cache").string(),
            "SDL_VIDEODRIVER=offscreen",        "SDL_AUDIODRIVER=dummy",
            "MESA_SHADER_CACHE_DISABLE=true",   "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    }
    ChildResult RunProgram() const { return RunChild(KELVORS_PROGRAM, {}, Game(), Variables()); }
    // Level 1 for a second.
    ChildResult Trace() const
    {
        return RunChild(KELVORS_DATA_TOOL, {"level-trace", Game().string(), "1", "3", "1"},
                        temp.Path(), Variables());
    }
};

void ExpectNoSanitizerReport(const ChildResult& run, const std::string& what)
{
    for (const char* report : {"Sanitizer", "runtime error:", "(killed after"}) {
        EXPECT_EQ(run.output.find(report), std::string::npos) << what << ":\n" << run.output;
    }
}

TEST_F(DamagedStartTest, AGameIniWithoutANameEndsWithTheWarningAndStatusZero)
{
    for (const std::string& ini : {std::string(), kRandomBytes}) {
        Replace("game.ini", ini);
        const ChildResult program = RunProgram();
        EXPECT_EQ(program.status, 0) << program.output;
        EXPECT_NE(program.output.find("Error: Window not created [OK]"), std::string::npos)
            << program.output;
        ExpectNoSanitizerReport(program, "the program");

        const ChildResult trace = Trace();
        EXPECT_EQ(trace.status, 1) << trace.output;
        EXPECT_NE(trace.output.find("Window not created\n"), std::string::npos) << trace.output;
        ExpectNoSanitizerReport(trace, "level-trace");
    }
}

TEST_F(DamagedStartTest, AProgramErrorAtStartUpEndsWithItsMessageAndStatusOne)
{
    // Two descriptors of one name: the descriptor files are the game's own,
    // and a broken one ends the start.
    Replace("data/settings/objects.bin",
            R"(<editors><editor name="Same" type="13"/><editor name="Same" type="13"/></editors>)");
    const ChildResult program = RunProgram();
    EXPECT_EQ(program.status, 1) << program.output;
    EXPECT_NE(program.output.find("kelvors: program error: descriptor file "), std::string::npos)
        << program.output;
    ExpectNoSanitizerReport(program, "the program");

    const ChildResult trace = Trace();
    EXPECT_EQ(trace.status, 1) << trace.output;
    EXPECT_NE(trace.output.find("descriptor file "), std::string::npos) << trace.output;
    ExpectNoSanitizerReport(trace, "level-trace");
}

// The start reads the profiles and then ends for want of a window: enough to
// see what it told the player and what it left in the user folder.
TEST_F(DamagedStartTest, AProfileFileNotReadWholeIsKeptAsideAndThePlayerToldOnce)
{
    std::string many = "<Players>";
    for (int32_t i = 0; i < 500; ++i) {
        many += "<Player Name=\"P" + std::to_string(i) + "\"/>";
    }
    const std::string files[] = {
        R"(<Players CurrentPlayer="Ann"><Player Name="Ann" SelectedMode="2"/><Player Name="Bo)",
        many + "</Players>"};
    const std::string told = "It is kept as players.xml.bad in the same folder, and the profiles "
                             "read from it are loaded.";
    Replace("game.ini", "");
    for (const std::string& players : files) {
        // Without a game name the user folder is the data home itself.
        const fs::path saved = temp.Write("user/players.xml", players);
        fs::remove(User() / "players.xml.bad");
        const ChildResult first = RunProgram();
        EXPECT_EQ(first.status, 0) << first.output;
        EXPECT_NE(first.output.find(told), std::string::npos) << first.output;
        EXPECT_EQ(testsupport::TempDir::Read(User() / "players.xml.bad"), players);
        ExpectNoSanitizerReport(first, "the first start");

        const std::string rewritten = testsupport::TempDir::Read(saved);
        EXPECT_EQ(rewritten.rfind("BIN", 0), 0u) << "the profiles read are saved";
        const ChildResult second = RunProgram();
        EXPECT_EQ(second.output.find(told), std::string::npos) << second.output;
        EXPECT_FALSE(fs::exists(User() / "players.xml.bad.1"));
        EXPECT_EQ(testsupport::TempDir::Read(saved), rewritten);
    }
}

// A folder in place of the profiles file ended every start: it is moved
// aside whole, the player is told, and the start goes on.
TEST_F(DamagedStartTest, AProfilesFileThatIsAFolderIsMovedAsideWhole)
{
    Replace("game.ini", "");
    temp.Write("user/players.xml/mine.txt", "kept");
    const ChildResult program = RunProgram();
    EXPECT_EQ(program.status, 0) << program.output;
    EXPECT_NE(program.output.find(" is a folder. It is kept as players.xml.bad in the same folder, "
                                  "and no profile could be read from it."),
              std::string::npos)
        << program.output;
    EXPECT_EQ(testsupport::TempDir::Read(User() / "players.xml.bad" / "mine.txt"), "kept");
    ExpectNoSanitizerReport(program, "the program");
}

// With no display at all the program ran unseen for ever, holding the
// single-instance lock: it says so and ends with a failure before it starts
// anything, so that no folder of its own is made either.
TEST_F(DamagedStartTest, WithoutADisplayTheProgramSaysSoAndEndsAtOnce)
{
    std::vector<std::string> variables = Variables();
    std::erase(variables, "SDL_VIDEODRIVER=offscreen");
    // A name alone takes the variable out of the child's environment.
    variables.insert(variables.end(), {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY",
                                       "XDG_RUNTIME_DIR=" + (temp / "run").string()});
    fs::create_directories(temp / "run");
    const ChildResult program =
        RunChild(KELVORS_PROGRAM, {}, Game(), variables, std::chrono::seconds(60));
    EXPECT_EQ(program.status, 1) << program.output;
    EXPECT_NE(program.output.find("Error: No display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
              std::string::npos)
        << program.output;
    ExpectNoSanitizerReport(program, "the program");
    EXPECT_FALSE(fs::exists(User()));
    EXPECT_FALSE(fs::exists(temp / "cache"));
    EXPECT_TRUE(fs::is_empty(temp / "run")) << "no lock taken";
}

// The animation list, emptied: the game can show nothing, so it says which
// file is damaged, in a box of its own, and ends with a failure.
TEST_F(DamagedStartTest, AnAnimationListThatCannotBeReadIsNamedInTheGamesBox)
{
    Replace("data/animations.xml", "");
    const ChildResult program = RunProgram();
    EXPECT_EQ(program.status, 1) << program.output;
    EXPECT_NE(program.output.find("Kelvors: The game's data are damaged: its animation list "
                                  "data\\animations.xml cannot be read, so the game cannot start. "
                                  "[OK]"),
              std::string::npos)
        << program.output;
    EXPECT_EQ(program.output.find("program error"), std::string::npos) << program.output;
    ExpectNoSanitizerReport(program, "the program");
}

// Named pipes in place of the profiles and the settings held the start in
// their open, deaf to SIGTERM: neither is waited on, the profiles' pipe is
// moved aside as a damaged profiles file is, and the start goes on.
TEST_F(DamagedStartTest, PipesInPlaceOfTheProfilesAndTheSettingsAreNotWaitedOn)
{
    Replace("game.ini", "");
    const testsupport::NamedPipe players(User() / "players.xml", std::chrono::seconds(100));
    const testsupport::NamedPipe settings(User() / "profgame.ini", std::chrono::seconds(100));
    const ChildResult program =
        RunChild(KELVORS_PROGRAM, {}, Game(), Variables(), std::chrono::seconds(60));
    EXPECT_EQ(program.status, 0) << program.output;
    ExpectNoSanitizerReport(program, "the program");
    EXPECT_TRUE(fs::is_fifo(User() / "players.xml.bad"));
    EXPECT_TRUE(fs::is_fifo(User() / "profgame.ini"));
}

// A suite of its own, so that its runs go beside the others'.
class DamagedGameFileTest : public DamagedStartTest {};

// One damage of each kind over the files the start-up and level 1 read; the
// game reads each as empty or as far as it is whole, and level 1 plays, but
// for the game's own descriptor files, the level's signs and the animation
// list, whose loss ends the run with the error named.
TEST_F(DamagedGameFileTest, OneDamagedFileOfTheGameFolderStillPlaysLevelOne)
{
    enum class Damage { Truncate, Flip, Zero, Other, Pipe };
    const struct {
        const char* file;
        Damage damage;
        const char* error; // null: level 1 plays
    } cases[] = {
        {"data/settings/metadata.bin", Damage::Truncate, nullptr},
        {"data/settings/levels/level_metadata_01.bin", Damage::Flip, nullptr},
        {"data/settings/objects.bin", Damage::Zero, nullptr},
        {"data/settings/levels/level_01.bin", Damage::Other, "level 1: descriptor file "},
        {"data/animations.xml", Damage::Flip, "animation list data\\animations.xml cannot be read"},
        {"data/splines/star_path.xml", Damage::Other, nullptr},
        // It held the level player in its open for good.
        {"data/translation.ods", Damage::Pipe, nullptr},
    };
    const std::string other = Original("data/settings/editors.bin");
    for (const auto& c : cases) {
        std::string bytes = Original(c.file);
        switch (c.damage) {
        case Damage::Truncate:
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::Flip:
            for (size_t i = bytes.size() / 3; i < bytes.size(); i += 7) {
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
            }
            break;
        case Damage::Zero:
            bytes.assign(bytes.size(), '\0');
            break;
        case Damage::Other:
            bytes = other;
            break;
        case Damage::Pipe:
            break;
        }
        Replace(c.file, bytes);
        std::optional<testsupport::NamedPipe> pipe;
        if (c.damage == Damage::Pipe) {
            fs::remove(Game() / c.file);
            pipe.emplace(Game() / c.file, std::chrono::seconds(200));
        }
        const ChildResult trace = Trace();
        EXPECT_EQ(trace.status, c.error ? 1 : 0) << c.file << ":\n" << trace.output;
        if (c.error) {
            EXPECT_NE(trace.output.find(c.error), std::string::npos) << trace.output;
        }
        ExpectNoSanitizerReport(trace, c.file);
        fs::remove(Game() / c.file);
        fs::create_symlink(fs::path(KELVORS_GAME_DIR) / c.file, Game() / c.file);
    }
}

} // namespace
