#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void BecomeChild(const fs::path& program, const std::vector<std::string>& args,
                              const fs::path& folder, const std::vector<std::string>& variables,
                              const fs::path& output)
{
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || chdir(folder.c_str()) != 0) {
        _exit(127);
    }
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    for (const std::string& variable : variables) {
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

} // namespace testsupport
