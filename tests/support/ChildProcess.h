#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// What a program run as a child process left: its exit status (-1 when a
// signal or the time limit ended it) and its standard error with standard
// output after it.
struct ChildResult {
    int status = -1;
    std::string output;
};

// Runs the program with the arguments in the folder, the variables
// ("NAME=value") added to the environment (a "NAME" alone takes it out), and
// kills it after the limit.
ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder, const std::vector<std::string>& variables,
                     std::chrono::seconds limit = std::chrono::seconds(120));

} // namespace testsupport
