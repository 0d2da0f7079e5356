#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "tools/datatool/DataTool.h"

// A fresh temporary folder and the data tool run in-process.
class DataToolTest : public testsupport::TempDirTest {
protected:
    // Runs kelvors-data with these arguments; out and err hold what it printed.
    int Run(const std::vector<std::string>& args)
    {
        out.str("");
        err.str("");
        std::vector<std::string> line = {"kelvors-data"};
        line.insert(line.end(), args.begin(), args.end());
        return datatool::RunDataTool(line, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};
