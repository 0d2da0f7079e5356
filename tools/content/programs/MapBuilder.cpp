// kelvors-map SOURCE OUTPUT: a navigation map (.map, the current form of
// version 2: each byte is the cell's terrain kind) from a .nav text: a line
// "size W H", then H rows of W digits 0 to 8. Lines starting with '#' and
// blank lines are skipped.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/ByteWriter.h"
#include "tools/content/Tool.h"

namespace {

constexpr uint32_t kNavMapVersion = 2;
constexpr char kHighestKind = '8';
constexpr int kLargestSide = 4096;

std::string Where(const std::string& path, int line)
{
    return path + ":" + std::to_string(line) + ": ";
}

void Build(content::ToolRun& run)
{
    std::ifstream in(run.source);
    if (!in)
        throw std::runtime_error(run.source + ": cannot open");
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (width == 0) {
            std::istringstream words(line);
            std::string word;
            if (!(words >> word >> width >> height) || word != "size" || width < 1 || height < 1 ||
                width > kLargestSide || height > kLargestSide)
                throw std::runtime_error(Where(run.source, number) + "expected size W H");
            continue;
        }
        if (static_cast<int>(line.size()) != width ||
            line.find_first_not_of("012345678") != std::string::npos)
            throw std::runtime_error(Where(run.source, number) + "expected " +
                                     std::to_string(width) + " digits 0 to " + kHighestKind);
        for (char digit : line)
            cells.push_back(static_cast<uint8_t>(digit - '0'));
    }
    if (width == 0 || cells.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::runtime_error(run.source + ": expected " + std::to_string(height) + " rows");
    content::ByteWriter bytes;
    bytes.U8('M').U8('A').U8('P').U32(kNavMapVersion).U32(static_cast<uint32_t>(width));
    bytes.U32(static_cast<uint32_t>(height)).Bytes(cells).Save(run.output);
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, Build);
}
