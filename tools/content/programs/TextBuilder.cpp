// kelvors-text SOURCE OUTPUT: copies a text document into the game folder.
// Ini files get the UTF-8 signature (without one the game reads them slowly)
// and must have well-formed section headers; XML documents (.xml, and .pyro
// particle effects) must parse.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "tools/content/Tool.h"

namespace {

const std::string kSignature = "\xEF\xBB\xBF";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A header is the line's first word; the game stops reading a file at a
// header that is not "[name]" with a non-empty name.
void CheckIni(const std::string& text, const std::string& path)
{
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] != '[')
            continue;
        std::string key = line.substr(start, line.find_first_of(" \t\r=", start) - start);
        size_t close = key.find(']');
        if (close == std::string::npos || close < 2)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": bad section header");
    }
}

void CheckXml(const std::string& text, const std::string& path)
{
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw std::runtime_error(path + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
}

void Build(content::ToolRun& run)
{
    std::string text = ReadAll(run.source);
    if (content::EndsWith(run.source, ".ini")) {
        CheckIni(text, run.source);
        if (text.compare(0, kSignature.size(), kSignature) != 0)
            text = kSignature + text;
    } else if (content::EndsWith(run.source, ".xml") || content::EndsWith(run.source, ".pyro")) {
        CheckXml(text, run.source);
    }
    std::ofstream out(run.output, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error(run.output + ": cannot write");
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, Build);
}
