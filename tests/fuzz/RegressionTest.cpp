/*
 * Turns each folder under kRegressions into one test, named after the fuzz target it belongs to.
 * RegressionFolders supplies the names, and the test looks up the target, runs it on the folder's
 * files in name order and times each run. A new input or folder is picked up without a change
 * here.
 */
#include "fuzz/support/FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

// Every input that once crashed, hung or leaked a fuzz target is replayed
// through that target's own code: the reader must refuse it or read it
// cleanly (the sanitizers end the test otherwise), and soon.
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = KELVORS_FUZZ_REGRESSIONS;

std::vector<std::string> RegressionFolders()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kRegressions)) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // between runs.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Bytes(const fs::path& file)
{
    // Binary mode keeps the bytes as they are, with no line ends translated.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FuzzRegression : public testing::TestWithParam<std::string> {};

TEST_P(FuzzRegression, InputsAreRefusedOrReadCleanly)
{
    const auto& targets = fuzz::Targets();
    const auto target = std::find_if(targets.begin(), targets.end(),
                                     [&](const fuzz::Target& t) { return t.name == GetParam(); });
    // The assertion leaves the test before the end iterator could be used as a target.
    ASSERT_NE(target, targets.end()) << "fuzz/regressions/" << GetParam() << " names no target";
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(kRegressions / GetParam())) {
        inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        const std::string bytes = Bytes(input);
        const auto start = std::chrono::steady_clock::now();
        target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(10)) << input << " took too long";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, testing::ValuesIn(RegressionFolders()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The folder name becomes part of the test name, so it may hold only
                             // letters, digits and underscores.
                             return info.param;
                         });

} // namespace
