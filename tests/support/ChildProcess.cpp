/*
 * Runs test work in separate processes, so that a crash, a hang or a changed process setting stays
 * out of the test program. RunChild starts another program and collects its output through a
 * temporary file, while RunForked runs a function in a copy of this process and gets its string
 * back through a pipe. The remaining functions change limits, capabilities or the user of the
 * calling process for good, so they belong inside a RunForked body.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Runs in the forked copy and leaves it either through execv or through _exit, which skips the
// exit handlers and the stdio buffers inherited from the parent. The folder is changed before
// execv, so a relative program path is looked up from that folder. Status 127 means that the
// program could not be started.
[[noreturn]] void BecomeChild(const fs::path& program, const std::vector<std::string>& args,
                              const fs::path& folder, const std::vector<std::string>& variables,
                              const fs::path& output)
{
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || chdir(folder.c_str()) != 0) {
        _exit(127);
    }
    // Both streams share one open file and its offset, so their output lands in the order written.
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    for (const std::string& variable : variables) {
        // putenv keeps the pointer instead of copying, which works because the strings outlive the
        // call to execv.
        putenv(const_cast<char*>(variable.c_str()));
    }
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

} // namespace

// Polls every 20 ms until the child ends or the limit passes. The output file is named after this
// process, so calls within one process must follow one another, not overlap.
ChildResult RunChild(const fs::path& program, const std::vector<std::string>& args,
                     const fs::path& folder, const std::vector<std::string>& variables,
                     std::chrono::seconds limit)
{
    const fs::path output =
        fs::temp_directory_path() / ("kelvors-child-" + std::to_string(getpid()) + ".txt");
    const pid_t child = fork();
    if (child == 0) {
        BecomeChild(program, args, folder, variables, output);
    }
    ChildResult result;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            // Reaps the killed child. Its status is not a normal exit, so result.status stays -1,
            // and whatever it wrote before is appended to the notice.
            waitpid(child, &status, 0);
            result.output = "(killed after the time limit)\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    std::ifstream in(output, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    result.output += text.str();
    fs::remove(output);
    return result;
}

std::string RunForked(const std::function<std::string()>& body)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string found = body();
        const bool written =
            write(fds[1], found.data(), found.size()) == static_cast<ssize_t>(found.size());
        _exit(written ? 0 : 1);
    }
    // The parent's copy of the write end must be closed, or the read loop would never meet the end
    // of the data.
    close(fds[1]);
    std::string found;
    char buffer[256];
    // Read to the end before waiting: a child with more text than the pipe holds blocks in write
    // until someone reads.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        found.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? found : std::string();
}

void LimitFileSizes(size_t bytes)
{
    // The write fails (EFBIG) rather than the process ending.
    std::signal(SIGXFSZ, SIG_IGN);
    // The current limits are read first so that only the soft one changes and the hard one is
    // written back as it was.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

using Capabilities = __user_cap_data_struct[2];

// The effective capabilities, changed by `change` (the permitted ones in hand).
void ChangeCapabilities(const std::function<void(Capabilities&)>& change)
{
    // Version 3 spreads the capability bits over two 32-bit parts, hence the array of two; pid 0
    // means the caller.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities data{};
    syscall(SYS_capget, &header, data);
    change(data);
    syscall(SYS_capset, &header, data);
}

} // namespace

void HonourPermissions()
{
    ChangeCapabilities([](Capabilities& data) {
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            // The quotient picks the 32-bit part and the remainder the bit: CAP_DAC_READ_SEARCH is
            // 2, so it clears mask 4 in part 0.
            data[capability / 32].effective &= ~(1u << (capability % 32));
        }
    });
}

// PR_SET_KEEPCAPS has to come before setresuid, since leaving user 0 would otherwise empty the
// permitted set. The effective set is cleared even so, and is refilled from the permitted one
// afterwards.
bool BecomeUnknownUser()
{
    constexpr uid_t kUnknown = 54321;
    if (getpwuid(kUnknown) != nullptr || prctl(PR_SET_KEEPCAPS, 1) != 0 ||
        setresuid(kUnknown, kUnknown, kUnknown) != 0) {
        return false;
    }
    ChangeCapabilities([](Capabilities& data) {
        for (__user_cap_data_struct& part : data) {
            part.effective = part.permitted;
        }
    });
    return true;
}

} // namespace testsupport
