/*
 * Checks how a file name becomes a place to read or write, using real files in a temporary working
 * folder. Relative names are lower-cased and searched in order through localized copies, an open
 * resource pack and the disk, with added folders first; names that count as absolute skip that
 * search. Many tests give each copy its own text, so what Load returns tells which source
 * answered. Language, search folders and the pack are engine-wide state, so a test sets them
 * before it reads. The later tests cover things that stand under a file's name but cannot be read
 * as one.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "LogCapture.h"
#include "ZipFixture.h"
#include "engine/files/FilePaths.h"
#include "engine/files/ResourcePack.h"
#include "engine/files/UnreadableFile.h"
#include "support/NamedPipe.h"
#include "support/UnreadableFiles.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FilePaths, AbsoluteForms)
{
    struct Case {
        const char* path;
        bool absolute;
    };
    // A drive letter counts only with a separator after the colon, so "C:x" is relative. A leading
    // backslash is relative while a leading slash is absolute, and ".\" is absolute while "..\" is
    // not. Empty and null names are both relative.
    const Case cases[] = {
        {"/x/y.png", true},    {"C:/x/Y.png", true}, {"C:\\x\\Y.png", true},
        {"./Y.png", true},     {".\\Y.png", true},   {"\\data\\a.png", false},
        {"data/a.png", false}, {"C:x", false},       {"..\\a.png", false},
        {"", false},           {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << (c.path ? c.path : "null");
    }
}

TEST(FilePaths, LocalizedFoldersAndExtensions)
{
    // A separator is added only where the base lacks one, and either kind is accepted: "/game"
    // gains a backslash, "/game/" does not. An empty language gives the plain data folder.
    EXPECT_EQ(MakeLocalizedPath("C:\\Game\\", "de"), "C:\\Game\\data\\_localization\\de\\");
    EXPECT_EQ(MakeLocalizedPath("/game", "de"), "/game\\data\\_localization\\de\\");
    EXPECT_EQ(MakeLocalizedPath("/game/", ""), "/game/data\\");
    EXPECT_EQ(WithExtension("fonts/main", "fh"), "fonts/main.fh");
    EXPECT_EQ(WithExtension("fonts/main.fh", "fxml"), "fonts/main.fxml");
    // Only a dot in the last part of the path starts an extension, so the one in "my.fonts" is
    // kept and ".fh" is appended.
    EXPECT_EQ(WithExtension("my.fonts/main", "fh"), "my.fonts/main.fh");
}

TEST_F(FilesTest, RelativeNamesAreLowerCasedAndSearchedUnderTheWorkingFolder)
{
    WriteWork("data/images/a.png", "a");
    // Only the relative part is lower-cased and given backslashes; the working folder keeps its
    // own spelling.
    EXPECT_EQ(FileFindPath("Data/Images/A.PNG"), WorkingFolder() + "data\\images\\a.png");
    EXPECT_EQ(FileFindPath("\\Data\\Images\\A.PNG"), WorkingFolder() + "\\data\\images\\a.png");
    // Absolute names come back unchanged, capitals included, although the test has created no such
    // files; a relative name that is not found gives an empty string.
    EXPECT_EQ(FileFindPath("C:/x/Y.png"), "C:/x/Y.png");
    EXPECT_EQ(FileFindPath("./Y.png"), "./Y.png");
    EXPECT_EQ(FileFindPath("data/images/missing.png"), "");
    // Resolving goes the other way: the working folder and the separators after it are stripped,
    // which leaves a relative name.
    EXPECT_EQ(Files().ResolvePath(WorkingFolder() + "\\\\data/a.png"), "data\\a.png");
}

TEST_F(FilesTest, DiskNamesAreFoundWithoutRegardToCaseOrSeparators)
{
    WriteWork("data/settings/x.bin", "settings");
    WriteWork("data/Images/Menu.PNG", "menu");
    EXPECT_EQ(Load("Data\\Settings\\X.bin"), "settings");
    EXPECT_EQ(Load("data//settings\\\\x.bin"), "settings");
    EXPECT_EQ(Load("data/images/menu.png"), "menu");
    EXPECT_TRUE(FileExists("DATA\\IMAGES\\MENU.PNG"));
    EXPECT_FALSE(FileExists("data/images"));

    // A file that appears after a miss is found, and one that is renamed is
    // looked up again.
    EXPECT_EQ(Load("data/images/late.png"), "<none>");
    WriteWork("data/Images/Late.png", "late");
    EXPECT_EQ(Load("data/images/late.png"), "late");
    fs::rename(work / "data/Images/Menu.PNG", work / "data/Images/MENU.png");
    EXPECT_EQ(Load("data/images/menu.png"), "menu");
}

TEST_F(FilesTest, WritingUsesTheNameAsGivenRelativeToTheWorkingFolder)
{
    // A decoy: had writing searched as reading does, a localized out.bin might have been picked.
    // The new text must land in the working folder itself.
    WriteWork("data/_localization/en/out.bin", "localized");
    fs::create_directories(work / "Saves");
    // The second name reaches the existing "Saves" folder despite its small s, while the new file
    // keeps the capital in "Slot.bin".
    for (const char* name : {"out.bin", "saves\\Slot.bin"}) {
        cFileBase* file = FileOpen(name, 2);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(FileWrite(file, "new", 3), 3u);
        FileClose(file);
    }
    EXPECT_EQ(testsupport::TempDir::Read(work / "out.bin"), "new");
    EXPECT_EQ(testsupport::TempDir::Read(work / "Saves/Slot.bin"), "new");
    EXPECT_EQ(Files().SaveFile("saved.bin", "12345", 5), 5);
    EXPECT_EQ(Load("saved.bin"), "12345");
    EXPECT_TRUE(Files().DeleteFile(WorkingFolder() + "saved.bin"));
    EXPECT_FALSE(FileExists("saved.bin"));
}

TEST_F(FilesTest, EmptyMissingAndNullNamesGiveNothing)
{
    WriteWork("data/empty.txt", "");
    // Starts as a non-null pointer, so the null check below proves that FileLoad clears it even
    // for an empty file.
    void* data = &data;
    EXPECT_EQ(FileLoad("data/empty.txt", &data), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(Load("data/missing.txt"), "<none>");
    EXPECT_EQ(FileLoad(nullptr, &data), 0);
    EXPECT_EQ(FileOpen(nullptr, 1), nullptr);
    EXPECT_EQ(FileOpen("data/missing.txt", 1), nullptr);
    // Null handles are accepted: size and read give 0, and closing reports 1.
    EXPECT_EQ(FileGetSize(nullptr), 0);
    EXPECT_EQ(FileRead(nullptr, data, 1), 0u);
    EXPECT_EQ(FileClose(nullptr), 1);
}

TEST_F(FilesTest, SearchPrefersTheLocalizedCopyThenThePackThenTheDisk)
{
    // The names cover the possible overlaps: "a" exists in three places, "b" in the pack and on
    // disk, "c" on disk only, and "d" on disk and as a localized entry in the pack.
    WriteWork("data/_localization/de/data/a.png", "localized disk");
    WriteWork("data/a.png", "disk");
    WriteWork("data/b.png", "disk");
    WriteWork("data/c.png", "disk");
    WriteWork("data/d.png", "disk");
    WriteZip(work / "data.zip", {{"data/a.png", "pack"},
                                 {"data/b.png", "pack"},
                                 {"data/_localization/de/data/d.png", "localized pack"}});
    // The pack is switched on by this setting, so the file has to exist before appInitResourcePack
    // runs.
    WriteWork("game.ini", "[resource_pack]\nuse=1\n");
    appInitResourcePack();
    appSetLanguage("de");

    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {{"data/a.png", "localized disk"},
                          {"data/b.png", "pack"},
                          {"data/c.png", "disk"},
                          {"data/d.png", "localized pack"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.name), c.expected) << c.name;
    }

    // No "fr" copies exist, so "a" falls back to the pack. The pack holds "d" only under "de", so
    // "d" falls through to the disk.
    appSetLanguage("fr");
    EXPECT_EQ(Load("data/a.png"), "pack");
    EXPECT_EQ(Load("data/d.png"), "disk");
}

TEST_F(FilesTest, AddedFoldersAndTheirLocalizedCopiesComeFirst)
{
    WriteWork("data/a.png", "working");
    WriteWork("mods/data/a.png", "mod");
    WriteWork("mods/data/_localization/de/data/a.png", "mod localized");
    Files().AddSearchPath("Mods");
    EXPECT_EQ(Load("data/a.png"), "mod");
    appSetLanguage("de");
    EXPECT_EQ(Load("data/a.png"), "mod localized");
    // The language is still "de" here, but the working folder has no localized copy, so the plain
    // file answers.
    Files().ClearSearchPaths();
    EXPECT_EQ(Load("data/a.png"), "working");
}

TEST_F(FilesTest, PackEntriesReadWithinTheirBounds)
{
    WriteWork("data/disk.bin", "0123456789abcdef");
    // The first entry pushes entry.bin away from the start of the archive, so a seek that counted
    // from the archive's beginning would read the wrong bytes.
    WriteZip(work / "data.zip", {{"data/first.bin", "FIRST"}, {"data/entry.bin", "0123456789"}});
    Files().OpenResourcePack("data.zip", 0, 0);

    cFileBase* entry = FileOpen("data/entry.bin", 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(FileGetSize(entry), 10);
    char buffer[32] = {};
    // Asks for 32 bytes but gets the entry's 10; without the bound the read would run on into the
    // archive bytes that follow.
    EXPECT_EQ(FileRead(entry, buffer, sizeof buffer), 10u);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    EXPECT_TRUE(entry->IsEOF());
    // Position 6 counts from the start of the entry, which leaves 10 - 6 = 4 bytes.
    EXPECT_TRUE(FileSeek(entry, 6));
    EXPECT_EQ(FileRead(entry, buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    // Pack entries are read-only, so a write reports 0 bytes.
    EXPECT_EQ(FileWrite(entry, "x", 1), 0u);
    FileClose(entry);

    // Opening still falls back to the disk for a name the pack lacks, unlike the size query
    // further down.
    cFileBase* disk = FileOpen("data/disk.bin", 1);
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(FileGetSize(disk), 16);
    EXPECT_TRUE(FileSeek(disk, 10));
    EXPECT_EQ(FileRead(disk, buffer, sizeof buffer), 6u);
    FileClose(disk);

    // The pack answers for every path under the working folder, even one it
    // does not hold; a path elsewhere is asked of the disk.
    EXPECT_EQ(Files().GetFileSize("data/entry.bin"), 10);
    EXPECT_EQ(Files().GetFileSize("data/disk.bin"), 0);
    std::string outside = temp.Write("outside.bin", "1234").string();
    EXPECT_EQ(Files().GetFileSize(outside), 4);
    // While the pack is open, deletion of a path under the working folder is refused as well.
    EXPECT_FALSE(Files().DeleteFile(WorkingFolder() + "data\\disk.bin"));
}

TEST_F(FilesTest, ShortReadStopsLoadingAndIsReported)
{
    std::string big(4096, 'x');
    WriteZip(work / "data.zip", {{"data/big.bin", big}});
    // The pack must be opened before it is cut: a zip keeps its directory at the end, so a
    // shortened archive could not be indexed. The index still promises 4096 bytes when only 1000
    // remain in the file, and the load gives nothing rather than a part.
    Files().OpenResourcePack("data.zip", 0, 0);
    // The pack is cut short after it was indexed.
    fs::resize_file(work / "data.zip", 1000);

    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("data/big.bin"), "<none>");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Cannot read file data/big.bin"), std::string::npos) << log;
}

// On this system a folder opens for reading, and a size beyond an int's
// range wrapped to a negative or a short one: neither may reach a reader.
TEST_F(FilesTest, AFolderIsNoFileAndAFileBeyondAnIntsRangeIsRefused)
{
    fs::create_directories(work / "data" / "folder.xml");
    EXPECT_EQ(FileOpen((work / "data" / "folder.xml").c_str(), 1), nullptr);
    EXPECT_EQ(Load((work / "data" / "folder.xml").string()), "<none>");
    // As a 32-bit int, 3 << 30 would become -1073741824, and 5 << 30 would become 1073741824,
    // which looks like a valid size. A check for negative values alone would miss the second.
    for (const uintmax_t size : {uintmax_t{3} << 30, uintmax_t{5} << 30}) {
        const fs::path huge = work / "data" / "huge.bin";
        {
            // resize_file needs an existing file, and the inner scope closes the stream before the
            // size is changed.
            std::ofstream create(huge);
        }
        fs::resize_file(huge, size);
        cFileBase* file = FileOpen(huge.c_str(), 1);
        ASSERT_NE(file, nullptr);
        // Opening succeeds, so a caller has to check for -1 before using the size to allocate or
        // read.
        EXPECT_EQ(FileGetSize(file), -1) << size;
        FileClose(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load(huge.string()), "<none>");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("huge.bin: it is larger than 2 GB"), std::string::npos) << log;
    }
}

// A named pipe in a file's place held its open until a writer came, and a
// device may hold it as long: like a folder, neither is a file to find,
// open, load, size or write, and neither is waited on.
TEST_F(FilesTest, APipeOrADeviceIsNoFileAndNeverWaitedOn)
{
    const testsupport::NamedPipe pipe(work / "data" / "pipe.xml");
    // The link's target is what counts: /dev/zero never reaches an end, so loading it as a file
    // would not finish.
    fs::create_symlink("/dev/zero", work / "data" / "device.bin");
    // The relative name exercises the search, and the absolute one goes straight to opening, so
    // both routes have to reject the entry.
    for (const char* name : {"data/pipe.xml", "data/device.bin"}) {
        const std::string absolute = (work / name).string();
        const auto took = testsupport::TimeOf([&] {
            EXPECT_FALSE(FileExists(name)) << name;
            EXPECT_EQ(FileFindPath(name), "") << name;
            EXPECT_EQ(FileOpen(absolute.c_str(), 1), nullptr) << name;
            // Opening a pipe for writing can block until a reader comes, so this mode needs the
            // same check as reading.
            EXPECT_EQ(FileOpen(absolute.c_str(), 2), nullptr) << name;
            EXPECT_EQ(Load(absolute), "<none>") << name;
            EXPECT_EQ(Files().GetFileSize(absolute), 0) << name;
            EXPECT_EQ(IniGetString(absolute.c_str(), "s", "k", "none"), "none") << name;
        });
        EXPECT_LT(took, 1000ms) << name;
    }
    // The attempt to write must not have replaced the pipe with a regular file.
    EXPECT_TRUE(fs::is_fifo(work / "data" / "pipe.xml"));
}

// A file can stand in the data and still read as nothing; the readers name
// it then, and leave a missing one to the Parts' silence.
TEST_F(FilesTest, AFileThatIsThereButReadsAsNothingSaysWhy)
{
    using testsupport::Unreadable;
    WriteWork("data/whole.bin", "x");
    testsupport::MakeUnreadable(work / "data" / "empty.bin", Unreadable::Empty);
    testsupport::MakeUnreadable(work / "data" / "folder.bin", Unreadable::Folder);
    testsupport::MakeUnreadable(work / "data" / "huge.bin", Unreadable::Huge);
    const testsupport::NamedPipe pipe(work / "data" / "pipe.bin");
    // A null reason stands for two cases that stay silent: a readable file and a missing one. The
    // others are expected to give one log line that repeats the name just as the caller wrote it.
    const struct {
        std::string name;
        const char* reason;
    } cases[] = {
        {"Data\\Whole.BIN", nullptr},
        {"data/missing.bin", nullptr},
        {"data/empty.bin", "is empty"},
        {(work / "data" / "empty.bin").string(), "is empty"},
        {"Data\\Folder.bin", "is a folder"},
        {"data/pipe.bin", "is not a regular file"},
        {"data/huge.bin", "is larger than 2 GB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUnreadableReason(c.name.c_str()), c.reason ? c.reason : "") << c.name;
        // A new capture for each case lets the whole text be compared, so an extra line would fail
        // the test too.
        const LogCapture log;
        EXPECT_EQ(LogUnreadableFile("Test file", c.name.c_str()), c.reason != nullptr) << c.name;
        EXPECT_EQ(log.Text(),
                  c.reason ? "Test file " + c.name + " cannot be read (it " + c.reason + ")\n" : "")
            << c.name;
    }
}

TEST_F(FilesTest, FontsPreferTheFontDescription)
{
    WriteWork("fonts/main.fh", "fh");
    sFontFile font = Files().FindFont("Fonts/Main");
    EXPECT_EQ(font.path, WorkingFolder() + "fonts\\main.fh");
    EXPECT_EQ(font.kind, 0);

    WriteWork("fonts/main.fxml", "fxml");
    // The extension given is replaced, not obeyed: asking for main.fh yields main.fxml once that
    // exists, and kind changes from 0 to 1.
    font = Files().FindFont("fonts/main.fh");
    EXPECT_EQ(font.path, WorkingFolder() + "fonts\\main.fxml");
    EXPECT_EQ(font.kind, 1);

    // Neither file exists for this absolute name, yet a path ending in ".fh" comes back: a filled
    // path does not prove that the font is there.
    std::string absolute = (work / "fonts/other").string();
    font = Files().FindFont(absolute);
    EXPECT_EQ(font.path, absolute + ".fh");
    EXPECT_EQ(font.kind, 0);

    testing::internal::CaptureStderr();
    // A relative name that is not found gives an empty path and logs the lower-cased name.
    font = Files().FindFont("Fonts/Missing");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Font was not found: fonts/missing"),
              std::string::npos);
    EXPECT_EQ(font.path, "");
}

TEST_F(FilesTest, IniFilesComeThroughTheFileManager)
{
    WriteWork("data/_localization/de/data/sound.ini", "[s]\nk=localized\n");
    WriteWork("data/sound.ini", "[s]\nk=plain\n");
    WriteZip(work / "data.zip", {{"data/other.ini", "[s]\nk=packed\n"}});
    Files().OpenResourcePack("data.zip", 0, 0);
    appSetLanguage("de");
    // The localized disk copy wins over the plain one even with a pack open; other.ini exists only
    // in the pack.
    EXPECT_EQ(IniGetString("Data\\Sound.ini", "s", "k", ""), "localized");
    EXPECT_EQ(IniGetString("data/other.ini", "s", "k", ""), "packed");
}
