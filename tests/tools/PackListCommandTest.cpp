/*
 * Runs pack-list on zip files made for each test and checks the listed names, offsets and sizes
 * against the bytes of the pack itself. A pack that cannot be indexed whole must give status 1 and
 * one error box.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ZipFixture.h"
#include "support/TempDir.h"
#include "tools/datatool/DataTool.h"

namespace {

class PackList : public testsupport::TempDirTest {
protected:
    int Run(const std::string& pack)
    {
        // Clears out alone; err keeps the messages of earlier runs in the same test.
        out.str("");
        return datatool::RunDataTool({"kelvors-data", "pack-list", pack}, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(PackList, ListsTheIndexedEntriesInPackOrder)
{
    // Names come out in lower case with backslashes, and neither the empty file nor the folder
    // entry is listed.
    WriteZip(temp.Path() / "data.zip", {{"Data/Images/Menu.PNG", "menu bytes"},
                                        {"data/empty.txt", ""},
                                        {"data/", ""},
                                        {"data/sound.ini", "[s]"}});
    std::string pack = (temp.Path() / "data.zip").string();
    ASSERT_EQ(Run(pack), 0);

    std::string bytes = testsupport::TempDir::Read(pack);
    std::istringstream lines(out.str());
    std::vector<std::string> keys;
    std::string key;
    size_t offset = 0;
    size_t size = 0;
    while (lines >> key >> offset >> size) {
        keys.push_back(key);
        // Stops before substr, which throws when the offset lies past the end.
        ASSERT_LE(offset + size, bytes.size());
        EXPECT_EQ(bytes.substr(offset, size), key == "data\\sound.ini" ? "[s]" : "menu bytes");
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"data\\images\\menu.png", "data\\sound.ini"}));
}

TEST_F(PackList, PacksThatCannotBeIndexedWholeFail)
{
    WriteZip(temp.Path() / "data.zip", {{"a.txt", "a"}, {"b.txt", "b", true}});
    EXPECT_EQ(RespackErrorBoxes([&] { EXPECT_EQ(Run((temp.Path() / "data.zip").string()), 1); }),
              1);
    // The entry before the failing one is still listed.
    EXPECT_EQ(out.str().substr(0, 6), "a.txt\t");
    EXPECT_EQ(RespackErrorBoxes([&] { EXPECT_EQ(Run((temp.Path() / "none.zip").string()), 1); }),
              1);
    EXPECT_EQ(out.str(), "");
}
