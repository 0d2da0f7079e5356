// The program as a child process on a display server of the test's own
// (Xvfb): it ends when asked to with SIGTERM, even while a message box waits
// for its answer, its boxes fit the narrowest screen, and it ends by itself
// soon after its display goes away.
#include "support/DialogWindows.h"
#include "support/TempDir.h"
#include "support/XServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace programend {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A child process with its output in a file; killed when still running at the end.
class Child {
public:
    Child(const std::vector<std::string>& args, const fs::path& folder,
          const std::vector<std::string>& variables, const fs::path& output)
    {
        m_pid = fork();
        if (m_pid != 0) {
            return;
        }
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        if (chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        for (const std::string& variable : variables) {
            putenv(const_cast<char*>(variable.c_str()));
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~Child()
    {
        if (Running()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Running()
    {
        if (m_ended || m_pid <= 0) {
            return false;
        }
        m_ended = waitpid(m_pid, &m_status, WNOHANG) == m_pid;
        return !m_ended;
    }
    // True when the process ended within the limit.
    bool EndsWithin(Clock::duration limit)
    {
        const Clock::time_point until = Clock::now() + limit;
        while (Running() && Clock::now() < until) {
            std::this_thread::sleep_for(20ms);
        }
        return !Running();
    }
    void Signal(int number) const { kill(m_pid, number); }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
};

struct ProcessStat {
    char state; // 'Z' for a process that ended and was not yet waited for
    pid_t parent;
};

// What /proc says of a process; none when it is gone.
std::optional<ProcessStat> StatOf(const fs::path& process)
{
    std::ifstream file(process / "stat");
    std::string line;
    std::getline(file, line);
    // The name in parentheses may hold spaces and parentheses itself.
    const size_t end = line.rfind(')');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    ProcessStat stat{};
    std::istringstream(line.substr(end + 1)) >> stat.state >> stat.parent;
    return stat;
}

class ProgramEndTest : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        if (!testsupport::OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        server = std::make_unique<testsupport::XServer>(temp.Path(), "1024x768x24");
        display = server->Display();
        ASSERT_FALSE(display.empty()) << testsupport::TempDir::Read(temp.Path() / "xvfb.log");
    }

    void StartGame(const fs::path& folder = KELVORS_GAME_DIR)
    {
        std::error_code error;
        fs::create_directories(temp.Path() / "user", error);
        game = std::make_unique<Child>(
            std::vector<std::string>{KELVORS_PROGRAM}, folder,
            std::vector<std::string>{
                "DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                "XDG_DATA_HOME=" + (temp.Path() / "user").string(),
                "XDG_CACHE_HOME=" + (temp.Path() / "cache").string(),
                "MESA_SHADER_CACHE_DISABLE=true", "ASAN_OPTIONS=detect_leaks=0"},
            temp.Path() / "game.log");
    }

    // Waits until the file exists, or the game ended, or the limit passed.
    bool WaitFor(const fs::path& file, Clock::duration limit)
    {
        const Clock::time_point until = Clock::now() + limit;
        while (!fs::exists(file) && game->Running() && Clock::now() < until) {
            std::this_thread::sleep_for(50ms);
        }
        return fs::exists(file);
    }

    std::string GameLog() const { return testsupport::TempDir::Read(temp.Path() / "game.log"); }

    // Waits until a message box is up on the display, or the game ended, or
    // the limit passed.
    testsupport::DialogWindows WaitForBox(Clock::duration limit)
    {
        const Clock::time_point until = Clock::now() + limit;
        testsupport::DialogWindows shown = testsupport::ShownDialogs(display);
        while (shown.dialogs.empty() && game->Running() && Clock::now() < until) {
            std::this_thread::sleep_for(100ms);
            shown = testsupport::ShownDialogs(display);
        }
        return shown;
    }

    // The processes the game started that still run.
    std::vector<pid_t> GameChildren() const
    {
        std::vector<pid_t> children;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::optional<ProcessStat> stat = StatOf(entry.path());
            if (stat && stat->parent == game->Pid() && stat->state != 'Z') {
                children.push_back(std::stoi(entry.path().filename()));
            }
        }
        return children;
    }

    static bool Ended(pid_t pid)
    {
        const std::optional<ProcessStat> stat = StatOf("/proc/" + std::to_string(pid));
        return !stat || stat->state == 'Z';
    }

    std::unique_ptr<testsupport::XServer> server;
    std::unique_ptr<Child> game;
    std::string display;
};

// The request ends the box's process with the program's, and the program
// shuts down as on any other request: the profile read before the damage is
// saved.
TEST_F(ProgramEndTest, SigtermEndsTheProgramWhileTheDamagedProfileBoxWaits)
{
    const fs::path user = temp.Path() / "user" / "Kelvors";
    fs::create_directories(user);
    const std::string damaged =
        R"(<Players CurrentPlayer="Ann"><Player Name="Ann"></Player><Player Name="Bo" Sel)";
    temp.Write("user/Kelvors/players.xml", damaged);
    StartGame();
    ASSERT_FALSE(WaitForBox(120s).dialogs.empty()) << GameLog();
    const std::vector<pid_t> box = GameChildren();
    ASSERT_EQ(box.size(), 1u) << "the box has a process of its own\n" << GameLog();

    game->Signal(SIGTERM);
    EXPECT_TRUE(game->EndsWithin(10s)) << GameLog();
    EXPECT_TRUE(Ended(box[0])) << "the box outlived the program";
    EXPECT_EQ(testsupport::TempDir::Read(user / "players.xml.bad"), damaged);
    const std::string saved = testsupport::TempDir::Read(user / "players.xml");
    EXPECT_EQ(saved.rfind("BIN", 0), 0u) << "saved at the end\n" << GameLog();
    EXPECT_NE(saved.find(std::string("A\0n\0n\0", 6)), std::string::npos) << GameLog();
}

// A user folder where nothing can be written (here every file a save would
// make is taken by a folder): asked to end at the title, where nothing has
// changed, the program ends at once with a log line and no box.
TEST_F(ProgramEndTest, SigtermEndsTheProgramAtOnceWhenTheProfilesCannotBeSaved)
{
    const fs::path user = temp.Path() / "user" / "Kelvors";
    fs::create_directories(user);
    temp.Write("user/Kelvors/players.xml", R"(<Players><Player Name="Ann"/></Players>)");
    for (const char* taken : {"players.xml.tmp", "players.xml.unsaved.new.tmp"}) {
        fs::create_directories(user / taken / "taken");
    }
    StartGame();
    // Well into the logos by then.
    std::this_thread::sleep_for(6s);
    ASSERT_TRUE(game->Running()) << GameLog();

    game->Signal(SIGTERM);
    EXPECT_TRUE(game->EndsWithin(10s)) << "a box waits\n" << GameLog();
    EXPECT_TRUE(testsupport::ShownDialogs(display).dialogs.empty());
    const std::string log = testsupport::TempDir::Read(temp.Path() / "cache" / "Kelvors" /
                                                       "com.dunmeli.tavoengine.temp" / "gerr.log");
    EXPECT_NE(log.find("Profiles: players.xml is not written; nothing changed since it was read"),
              std::string::npos)
        << log;
}

// The longest boxes the program shows on its own, on a screen 1024 pixels
// wide: a damaged profiles file, and a settings file that cannot be read.
TEST_F(ProgramEndTest, TheStartUpBoxesFitTheNarrowestScreen)
{
    const fs::path user = temp.Path() / "user" / "Kelvors";
    fs::create_directories(user);
    temp.Write("user/Kelvors/players.xml", R"(<Players><Player Name="Ann" Sel)");
    const fs::path damagedGame = temp.Path() / "game";
    testsupport::LinkTree(KELVORS_GAME_DIR, damagedGame);
    testsupport::Unlink(damagedGame, "data/settings/settings.ods");
    temp.Write("game/data/settings/settings.ods", "not a spreadsheet");
    for (const fs::path& folder : {fs::path(KELVORS_GAME_DIR), damagedGame}) {
        if (folder == damagedGame) {
            fs::remove(user / "players.xml");
        }
        StartGame(folder);
        const testsupport::DialogWindows shown = WaitForBox(120s);
        ASSERT_EQ(shown.dialogs.size(), 1u) << folder << "\n" << GameLog();
        const testsupport::WindowPlace& box = shown.dialogs[0];
        EXPECT_EQ(shown.screenWidth, 1024);
        EXPECT_GE(box.x, 0) << folder << " " << box.width;
        EXPECT_LE(box.x + box.width, shown.screenWidth) << folder << " " << box.width;
        game->Signal(SIGTERM);
        EXPECT_TRUE(game->EndsWithin(10s)) << GameLog();
    }
}

TEST_F(ProgramEndTest, TheProgramEndsSoonAfterItsDisplayIsLost)
{
    StartGame();
    // Well into the logos by then.
    std::this_thread::sleep_for(6s);
    ASSERT_TRUE(game->Running()) << GameLog();

    server->Kill();
    EXPECT_TRUE(game->EndsWithin(5s)) << "still running after its display went away\n" << GameLog();
}

} // namespace programend
