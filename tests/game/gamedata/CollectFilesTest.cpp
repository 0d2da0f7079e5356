// Files gathered by extension from the data-folder index.
#include "flow/Game.h"
#include "framework/data/DirectoryInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small folder trees in memory and checks which file names the two collectors add to a
// list. Folder nests its children by value, so that a whole tree is written as one expression, and
// Texts turns the collected String array into standard strings that compare and print.
DirectoryInfo Folder(std::vector<const char*> files, std::vector<DirectoryInfo> children = {})
{
    DirectoryInfo folder;
    for (const char* file : files) {
        folder.files.Add(String(file));
    }
    for (const DirectoryInfo& child : children) {
        folder.children.Add(child);
    }
    return folder;
}

std::vector<std::string> Texts(const Array<String>& list)
{
    std::vector<std::string> texts;
    for (const String& text : list) {
        texts.push_back(text.Chars());
    }
    return texts;
}

TEST(CollectFilesTest, AFolderBeforeItsSubFoldersDepthFirstAndExactCase)
{
    const DirectoryInfo root =
        Folder({"a.pyro", "B.PYRO", "two.dots.pyro", "c.anm2", "pyro"},
               {Folder({"d.pyro"}, {Folder({"e.pyro", "f.Pyro"})}), Folder({"g.pyro", "h.anm2"})});
    Array<String> list;
    list.Add(String("kept.pyro"));
    Game::Game::CollectPyroFiles(root, list);
    // "kept.pyro" was in the list beforehand and stays first, so the collector appends. B.PYRO and
    // f.Pyro fail on case, and "pyro" has no dot.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"kept.pyro", "a.pyro", "two.dots.pyro",
                                                     "d.pyro", "e.pyro", "g.pyro"}));
    Array<String> animations;
    Game::Game::CollectAnm2Files(root, animations);
    EXPECT_EQ(Texts(animations), (std::vector<std::string>{"c.anm2", "h.anm2"}));
}

} // namespace
