/*
 * Checks the folder tree read from a directory index, in its binary and its text form. Index
 * builds a sample document, the tests write it to disk and read it back, and small helpers flatten
 * the tree into string vectors that can be compared in one step: Paths lists the folders and
 * Catalogue the files with one extension. Further tests cover the shared instance, a missing index
 * and damaged ones.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestDocument.h"
#include "engine/EngineFolderTest.h"
#include "framework/data/DirectoryInfo.h"

using namespace xmlbintest;

namespace {

std::vector<std::string> Texts(const Array<String>& texts)
{
    std::vector<std::string> out;
    for (const String& text : texts) {
        out.push_back(text.Chars());
    }
    return out;
}

// Every node's path, depth first.
void Paths(const DirectoryInfo& node, std::vector<std::string>& out)
{
    out.push_back(node.path.Chars());
    for (const DirectoryInfo& child : node.children) {
        Paths(child, out);
    }
}

// What the start-up catalogue does: a node's files with the extension, then
// its children's, depth first.
void Collect(const DirectoryInfo& node, const char* extension, Array<String>& found)
{
    // CollectFiles looks at this node alone and appends to found, so one array can be passed down
    // through the whole tree.
    node.CollectFiles(extension, found);
    for (const DirectoryInfo& child : node.children) {
        Collect(child, extension, found);
    }
}

std::vector<std::string> Catalogue(const DirectoryInfo& root, const char* extension)
{
    Array<String> found;
    Collect(root, extension, found);
    return Texts(found);
}

TestDocument Index()
{
    TestDocument doc;
    doc.Start("directories");
    doc.Start("file", {Text("name", u"top.pyro")}).End();
    doc.Start("directory", {Text("name", u"data")});
    // The names differ in the case of the extension, in its place within the name, in having none
    // and in having another one.
    for (const char16_t* name : {u"a.pyro", u"b.PYRO", u"c.pyro.bak", u"readme", u"walk.anm2"}) {
        doc.Start("file", {Text("name", name)}).End();
    }
    doc.Start("directory", {Text("name", u"images")});
    doc.Start("file", {Text("name", u"x.png")}).End();
    doc.End();
    // A group is not a folder: its file is added to the enclosing data folder, in document order.
    doc.Start("group").Start("file", {Text("name", u"inner.pyro")}).End().End();
    // Follows a closed child folder and must still be added to data, not to images.
    doc.Start("file", {Text("name", u"z.pyro")}).End();
    doc.End();
    doc.Start("directory", {Text("name", u"sounds")}).End();
    doc.End();
    return doc;
}

class DirectoryIndex : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
    }
};

} // namespace

TEST_F(DirectoryIndex, FoldersJoinTheirNamesWithBackslashesInBothForms)
{
    const TestDocument doc = Index();
    WriteWork("data/index.bin", doc.Binary());
    WriteWork("data/index.xml", doc.Xml());
    for (const char* file : {"data\\index.bin", "data\\index.xml"}) {
        SCOPED_TRACE(file);
        const DirectoryInfo root = DirectoryInfo::Read(file);
        std::vector<std::string> paths;
        Paths(root, paths);
        // The root's path is empty and puts no backslash in front of its children's names.
        EXPECT_EQ(paths, (std::vector<std::string>{"", "data", "data\\images", "sounds"}));
        EXPECT_EQ(Texts(root.files), std::vector<std::string>{"top.pyro"});
        EXPECT_EQ(Texts(root.children.At(0).files),
                  (std::vector<std::string>{"a.pyro", "b.PYRO", "c.pyro.bak", "readme", "walk.anm2",
                                            "inner.pyro", "z.pyro"}));
        // The match respects case and looks at the last extension only, so b.PYRO and c.pyro.bak
        // drop out.
        EXPECT_EQ(Catalogue(root, ".pyro"),
                  (std::vector<std::string>{"top.pyro", "a.pyro", "inner.pyro", "z.pyro"}));
        EXPECT_EQ(Catalogue(root, ".anm2"), std::vector<std::string>{"walk.anm2"});
    }
}

TEST(DirectoryInfo, ANameWithoutADotHasNoExtension)
{
    DirectoryInfo node;
    node.files.Add("readme");
    node.files.Add("");
    node.files.Add(".hidden");
    Array<String> found;
    // A name without a dot matches neither the empty extension nor its own text. The name .hidden
    // counts as an extension as a whole and is the only one found.
    node.CollectFiles("", found);
    node.CollectFiles("readme", found);
    node.CollectFiles(".hidden", found);
    EXPECT_EQ(Texts(found), std::vector<std::string>{".hidden"});
}

TEST_F(DirectoryIndex, TheGameReadsDataDirectoriesOnce)
{
    // Binary content under an .xml name works, since the form is told by the content.
    WriteWork("data/directories.xml", Index().Binary());
    const DirectoryInfo& root = DirectoryInfo::Instance();
    EXPECT_EQ(root.children.Count(), 2);
    // The file on disk now describes an empty tree. The same address and the two children below
    // show that the index is not read again.
    WriteWork("data/directories.xml", "<directories/>");
    EXPECT_EQ(&DirectoryInfo::Instance(), &root);
    EXPECT_EQ(DirectoryInfo::Instance().children.Count(), 2);
}

TEST_F(DirectoryIndex, AMissingIndexIsAnEmptyTree)
{
    // Nothing was written under this name, and the read gives an empty root instead of throwing.
    const DirectoryInfo root = DirectoryInfo::Read("data\\directories.xml");
    EXPECT_EQ(root.children.Count(), 0);
    EXPECT_EQ(root.files.Count(), 0);
}

namespace {

int32_t Depth(const DirectoryInfo& node)
{
    int32_t deepest = 0;
    for (const DirectoryInfo& child : node.children) {
        // A node without children has depth 0, and each level below it adds 1, so the root itself
        // is not counted.
        deepest = std::max(deepest, Depth(child) + 1);
    }
    return deepest;
}

} // namespace

// A damaged index stops at the damage and keeps the folders read before it: a
// name that is not text, folders nested beyond the limit.
TEST_F(DirectoryIndex, DamageKeepsWhatWasReadBefore)
{
    TestDocument numberName;
    numberName.Start("directories").Start("directory", {Text("name", u"data")});
    numberName.Start("file", {Text("name", u"a.pyro")}).End();
    // The name is an integer where text is expected. Reading stops here, so b.pyro after it is
    // lost while a.pyro before it stays.
    numberName.Start("directory", {Int("name", 12)}).End();
    numberName.Start("file", {Text("name", u"b.pyro")}).End();
    numberName.End().End();
    WriteWork("data/index.bin", numberName.Binary());
    DirectoryInfo root = DirectoryInfo::Read("data\\index.bin");
    ASSERT_EQ(root.children.Count(), 1);
    EXPECT_EQ(Texts(root.children.At(0).files), std::vector<std::string>{"a.pyro"});

    TestDocument deep;
    deep.Start("directories");
    // Nests two folders more than the limit allows.
    for (int32_t level = 0; level < DirectoryInfo::kMaxDepth + 2; ++level) {
        deep.Start("directory", {Text("name", u"d")});
    }
    // One End more than there are folders, to close the directories element as well.
    for (int32_t level = 0; level < DirectoryInfo::kMaxDepth + 3; ++level) {
        deep.End();
    }
    WriteWork("data/index.bin", deep.Binary());
    root = DirectoryInfo::Read("data\\index.bin");
    // The folders down to the limit are kept, and the two beyond it are not added.
    EXPECT_EQ(Depth(root), DirectoryInfo::kMaxDepth);
}
