// kelvors-index FOLDER OUTPUT.xml: the directory index of a built data
// folder, as XML text. The folder is one "directory" element named by its
// own name; each folder lists a "file" element per file, then its sub-folders,
// both in name order. The game finds its particle effects and keyframe
// animations through the index, which leaves itself out.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <pugixml.hpp>

#include "tools/content/Tool.h"

namespace {

namespace fs = std::filesystem;

void AddFolder(pugi::xml_node parent, const fs::path& folder, const fs::path& index)
{
    pugi::xml_node directory = parent.append_child("directory");
    directory.append_attribute("name") = folder.filename().c_str();
    std::vector<fs::path> files, folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
        else if (entry.is_regular_file() && fs::weakly_canonical(entry.path()) != index)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : files)
        directory.append_child("file").append_attribute("name") = file.filename().c_str();
    for (const fs::path& sub : folders)
        AddFolder(directory, sub, index);
}

void Build(content::ToolRun& run)
{
    fs::path folder = fs::path(run.source).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    if (!fs::is_directory(folder))
        throw std::runtime_error(run.source + ": not a folder");
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    AddFolder(document.append_child("directories"), folder, fs::weakly_canonical(run.output));
    if (!document.save_file(run.output.c_str(), "  "))
        throw std::runtime_error(run.output + ": cannot write");
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, Build);
}
