/*
 * Checks how files in a zip pack take the place of loose files on disk, and when the disk serves
 * instead. Some tests ask a cZipReader directly about its index, others open the pack through
 * Files() and read with Load. Pack and disk hold different texts under the same name, so the text
 * that comes back tells which of them served it. Failures are counted as error boxes through
 * RespackErrorBoxes.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "ZipFixture.h"
#include "engine/files/ResourcePack.h"
#include "engine/files/cFileArchive.h"
#include "engine/files/cZipReader.h"

namespace fs = std::filesystem;

namespace {

std::string ReadEntry(const cZipReader& pack, const std::string& key)
{
    std::unique_ptr<cFileArchive> entry(pack.OpenEntry(key));
    if (!entry) {
        return "<none>";
    }
    std::string bytes(static_cast<size_t>(entry->GetSize()), '\0');
    bytes.resize(entry->Read(bytes.data(), bytes.size()));
    return bytes;
}

} // namespace

TEST_F(FilesTest, CompressedEntryStopsTheIndexWithOneErrorBox)
{
    for (const char* name : {"one", "two", "three", "four"}) {
        WriteWork(std::string("data/") + name + ".txt", "disk");
    }
    // The third entry is the compressed one; the others are stored as they are.
    WriteZip(work / "data.zip", {{"data/one.txt", "pack"},
                                 {"data/two.txt", "pack"},
                                 {"data/three.txt", "pack", true},
                                 {"data/four.txt", "pack"}});
    int boxes = RespackErrorBoxes([] { Files().OpenResourcePack("data.zip", 0, 0); });
    EXPECT_EQ(boxes, 1);
    // Entries indexed before the compressed one stay in use. Indexing ends there, so the fourth
    // comes from the disk although its own entry is stored plainly.
    EXPECT_EQ(Load("data/one.txt"), "pack");
    EXPECT_EQ(Load("data/two.txt"), "pack");
    EXPECT_EQ(Load("data/three.txt"), "disk");
    EXPECT_EQ(Load("data/four.txt"), "disk");
}

TEST_F(FilesTest, EntryNamesMatchWithoutRegardToCaseOrSeparator)
{
    WriteZip(work / "data.zip", {{"DATA/Images/Menu.PNG", "menu"}});
    Files().OpenResourcePack("data.zip", 0, 0);
    EXPECT_EQ(Load("data\\images\\menu.png"), "menu");
    EXPECT_EQ(Load("Data/images/MENU.png"), "menu");
    EXPECT_TRUE(FileExists("data/images/menu.png"));

    cZipReader pack;
    EXPECT_TRUE(pack.Open("data.zip", 0, 0));
    EXPECT_TRUE(pack.Contains("data/IMAGES\\menu.png"));
    // 4 is the length of "menu". An unknown name gives size 0 and no archive, without an error.
    EXPECT_EQ(pack.GetEntrySize("data\\images\\menu.png"), 4);
    EXPECT_EQ(pack.GetEntrySize("data\\images\\other.png"), 0);
    EXPECT_EQ(pack.OpenEntry("data\\images\\other.png"), nullptr);
}

TEST_F(FilesTest, EmptyEntriesAreLeftToTheDisk)
{
    WriteWork("data/empty.txt", "disk");
    WriteZip(work / "data.zip", {{"data/", ""}, {"data/empty.txt", ""}, {"data/full.txt", "x"}});
    cZipReader pack;
    EXPECT_TRUE(pack.Open((work / "data.zip").c_str(), 0, 0));
    // The folder entry and the empty file both have no bytes and stay out of the index, which
    // leaves one of three. Its key is written with a backslash although the zip has a slash.
    ASSERT_EQ(pack.Entries().size(), 1u);
    EXPECT_EQ(pack.Entries().begin()->first, "data\\full.txt");

    // A null name opens the default pack: data/full.txt exists only in data.zip.
    Files().OpenResourcePack(nullptr, 0, 0);
    EXPECT_EQ(Load("data/empty.txt"), "disk");
    EXPECT_EQ(Load("data/full.txt"), "x");
}

TEST_F(FilesTest, PackLiesInAWindowOfALargerFile)
{
    WriteZip(temp.Path() / "inner.zip", {{"data/a.txt", "alpha"}, {"data/b.txt", "beta"}});
    std::string zip = testsupport::TempDir::Read(temp.Path() / "inner.zip");
    // A zip is found from the directory at its end, and its offsets count from its own start. The
    // bytes before and after therefore make the reader respect both ends of the window.
    std::string before(1000, 'P'), after(300, 'Q');
    WriteWork("game.bin", before + zip + after);

    cZipReader pack;
    EXPECT_TRUE(pack.Open("game.bin", static_cast<uint32_t>(before.size()),
                          static_cast<uint32_t>(zip.size())));
    EXPECT_EQ(ReadEntry(pack, "data\\a.txt"), "alpha");
    EXPECT_EQ(ReadEntry(pack, "data\\b.txt"), "beta");

    // With no size the window runs to the end of the file.
    WriteWork("tail.bin", before + zip);
    cZipReader tail;
    EXPECT_TRUE(tail.Open("tail.bin", static_cast<uint32_t>(before.size()), 0));
    EXPECT_EQ(ReadEntry(tail, "data\\b.txt"), "beta");

    Files().OpenResourcePack("game.bin", static_cast<uint32_t>(before.size()),
                             static_cast<uint32_t>(zip.size()));
    EXPECT_EQ(Load("data/a.txt"), "alpha");
}

TEST_F(FilesTest, MissingPackShowsOneBoxAndTheDiskServes)
{
    WriteWork("data/a.txt", "disk");
    WriteWork("broken.zip", "this is not a zip archive");
    for (const char* name : {"missing.zip", "broken.zip"}) {
        cZipReader pack;
        // Starts as true, so that the false below can only come from Open.
        bool opened = true;
        EXPECT_EQ(RespackErrorBoxes([&] { opened = pack.Open(name, 0, 0); }), 1) << name;
        EXPECT_FALSE(opened);
        EXPECT_TRUE(pack.Entries().empty());
    }
    EXPECT_EQ(RespackErrorBoxes([] { Files().OpenResourcePack("missing.zip", 0, 0); }), 1);
    EXPECT_EQ(Load("data/a.txt"), "disk");
    // The file on disk has 4 bytes, yet its size is given as 0 while no pack is open.
    EXPECT_EQ(Files().GetFileSize("data/a.txt"), 0);
}

TEST_F(FilesTest, ResourcePackFollowsTheConfiguration)
{
    WriteWork("data/a.txt", "disk");
    WriteZip(work / "data.zip", {{"data/a.txt", "default pack"}});
    WriteZip(work / "packs/other.zip", {{"data/a.txt", "other pack"}});
    struct Case {
        const char* gameIni;
        const char* expected;
    };
    // The first three show the switch, the default name data.zip and a named file. In the last,
    // the section for the platform wins over use=0 in the general one, and its backslash works as
    // a separator.
    const Case cases[] = {
        {"[resource_pack]\nuse=0\nfile=data.zip\n", "disk"},
        {"[resource_pack]\nuse=1\n", "default pack"},
        {"[resource_pack]\nuse=1\nfile=packs/other.zip\n", "other pack"},
        {"[resource_pack]\nuse=0\n[resource_pack_win]\nuse=1\nfile=packs\\other.zip\n",
         "other pack"},
    };
    for (const Case& c : cases) {
        WriteWork("game.ini", c.gameIni);
        // The open ini files and the singletons go first, so that each case reads the new game.ini
        // and opens its own pack.
        IniCloseAll();
        appDestroySingletons();
        appInitResourcePack();
        EXPECT_EQ(Load("data/a.txt"), c.expected) << c.gameIni;
    }
}
