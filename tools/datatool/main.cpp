/*
 * Hands arguments and standard streams to RunDataTool, returning its exit code.
 */
#include <iostream>

#include "tools/datatool/DataTool.h"

int main(int argc, char** argv)
{
    return datatool::RunDataTool(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr);
}
