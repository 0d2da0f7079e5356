#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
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

// Runs the function in a forked copy of this process and returns what it
// returned (empty when the copy did not end by returning). Checks made in
// the copy do not reach the test's report: it returns what it found.
std::string RunForked(const std::function<std::string()>& body);
// In such a copy: a write beyond the size fails as on a full disk.
void LimitFileSizes(size_t bytes);
// In such a copy: permission bits hold for root as for anyone else.
void HonourPermissions();
// In such a copy started by root: the process runs as a user the user
// database does not know, its files still within reach. False elsewhere.
bool BecomeUnknownUser();

} // namespace testsupport
