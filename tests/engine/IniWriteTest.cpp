/*
 * Exercises changing and saving ini files. A setter changes the cached file, and its last argument
 * decides whether the file is written at once or only by IniSave. Closing the cache between
 * writing and reading makes the following lookups parse what is really on disk.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/config/Ini.h"
#include "support/TempDir.h"

namespace {

class IniWrite : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        // The path below is the same for a whole test, so nothing cached may answer for it at the
        // start.
        IniCloseAll();
        file = (temp / "out.ini").string();
    }
    void TearDown() override { IniCloseAll(); }

    std::string Saved() const { return testsupport::TempDir::Read(file); }

    std::string file;
};

} // namespace

TEST_F(IniWrite, SavesUtf8WithSignatureInCreationOrder)
{
    IniSetString(file.c_str(), nullptr, "loose", "1", false);
    IniSetString(file.c_str(), "Main", "Name", "\xC3\xA4 b", false);
    IniSetInt(file.c_str(), "main", "x", -5, false);
    // Matches "Name" without regard to case: the value and the spelling are replaced, but the key
    // keeps its place before x.
    IniSetString(file.c_str(), "main", "NAME", "new", false);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing saved until asked";

    IniSave(file.c_str());
    EXPECT_EQ(Saved(), "\xEF\xBB\xBF[tavoengine_default_section]\r\nloose=1\r\n"
                       "[Main]\r\nNAME=new\r\nx=-5\r\n");

    IniCloseAll();
    EXPECT_EQ(IniGetString(file.c_str(), nullptr, "loose", ""), "1");
    EXPECT_EQ(IniGetString(file.c_str(), "MAIN", "name", ""), "new");
    EXPECT_EQ(IniGetInt(file.c_str(), "main", "X", 0), -5);
}

TEST_F(IniWrite, ChangesKeepTheRestOfTheFile)
{
    temp.Write("out.ini", "; comment\n[a]\nk=1\n[b]\nk=2\n");
    IniSetInt(file.c_str(), "b", "k", 3, true);
    // The file is written anew from the parsed sections: keys of other sections remain, the
    // comment line does not, and line ends become CR LF.
    EXPECT_EQ(Saved(), "\xEF\xBB\xBF[a]\r\nk=1\r\n[b]\r\nk=3\r\n");
}

TEST_F(IniWrite, Utf16FilesAreSavedAsUtf8)
{
    // 16 bytes: the signature and seven units, the last being U+041F, which is saved as D0 9F.
    temp.Write("out.ini", std::string("\xFF\xFE[\0s\0]\0\n\0k\0=\0\x1F\x04", 16));
    IniSetInt(file.c_str(), "s", "n", 1, true);
    EXPECT_EQ(Saved(), "\xEF\xBB\xBF[s]\r\nk=\xD0\x9F\r\nn=1\r\n");
}

TEST_F(IniWrite, UnsavedChangesAreDroppedByCloseAll)
{
    temp.Write("out.ini", "[s]\nk=1\n");
    IniSetInt(file.c_str(), "s", "k", 2, false);
    EXPECT_EQ(IniGetInt(file.c_str(), "s", "k", 0), 2);
    // The change was made without saving, so the next lookup finds the old 1 on disk.
    IniCloseAll();
    EXPECT_EQ(IniGetInt(file.c_str(), "s", "k", 0), 1);
}

TEST_F(IniWrite, LongValuesSurviveTheRoundTrip)
{
    std::string longValue(70000, 'z');
    IniSetString(file.c_str(), "s", "k", longValue.c_str(), true);
    IniCloseAll();
    EXPECT_EQ(IniGetString(file.c_str(), "s", "k", ""), longValue);
}

TEST_F(IniWrite, UnwritableFileIsNotSaved)
{
    // A folder's path cannot be opened as a file for writing, which makes the save fail.
    std::string folderAsFile = temp.Path().string();
    IniSetInt(folderAsFile.c_str(), "s", "k", 1, true);
    EXPECT_TRUE(std::filesystem::is_directory(folderAsFile));
    EXPECT_EQ(IniGetInt(folderAsFile.c_str(), "s", "k", 0), 1) << "kept in memory";
}
