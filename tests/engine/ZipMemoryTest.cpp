/*
 * Tests reading and writing zip archives held in a block of memory. Archives made by the zip
 * library on disk are read into a string and opened from there, and damaged blocks must give no
 * archive. The last test calls the stream functions one at a time on a 16-byte block and then
 * passes the same kind of functions to the zip library for a full round trip.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZipFixture.h"
#include "engine/files/ZipMemory.h"
#include "support/TempDir.h"

namespace {

class ZipMemory : public testsupport::TempDirTest {
protected:
    // Goes through a file in the temporary folder because WriteZip writes to a path; each call
    // replaces the previous archive.
    std::string ZipBytes(const std::vector<ZipEntrySpec>& entries)
    {
        WriteZip(temp.Path() / "archive.zip", entries);
        return testsupport::TempDir::Read(temp.Path() / "archive.zip");
    }
};

} // namespace

TEST_F(ZipMemory, ReadsStoredAndDeflatedEntries)
{
    std::string big(10000, 'z');
    std::string bytes = ZipBytes({{"mimetype", "text/plain"}, {"Content.XML", big, true}});
    unzFile zip = ZipOpenFromMemory(bytes.data(), bytes.size());
    ASSERT_NE(zip, nullptr);
    std::string entry;
    // The second entry is read first, and under a name in another case, so a lookup can depend
    // neither on the order of entries nor on exact spelling.
    EXPECT_TRUE(ZipReadEntry(zip, "content.xml", entry));
    EXPECT_EQ(entry, big);
    EXPECT_TRUE(ZipReadEntry(zip, "mimetype", entry));
    EXPECT_EQ(entry, "text/plain");
    EXPECT_FALSE(ZipReadEntry(zip, "styles.xml", entry));
    unzClose(zip);
}

TEST_F(ZipMemory, BlocksThatAreNoArchiveGiveNone)
{
    std::string bytes = ZipBytes({{"a.txt", "a"}});
    // Begins with the signature of a zip end record, so the block has to be rejected for what
    // follows, not for its first bytes.
    std::string garbage = "PK\x05\x06 but nothing that a zip reader could use";
    EXPECT_EQ(ZipOpenFromMemory(nullptr, 0), nullptr);
    EXPECT_EQ(ZipOpenFromMemory(garbage.data(), garbage.size()), nullptr);
    // A zip keeps its directory at the end, so the first half alone has none.
    EXPECT_EQ(ZipOpenFromMemory(bytes.data(), bytes.size() / 2), nullptr);
}

TEST_F(ZipMemory, StreamWritesSeeksAndStaysInsideTheBlock)
{
    unsigned char data[16];
    // Filled with a value other than zero so that the gap zeroed by the seek below can be seen.
    std::fill(std::begin(data), std::end(data), 0xEE);
    sMemoryBlock block{data, sizeof data};
    zlib_filefunc_def io = ZipMemoryFunctions(&block);
    voidpf file = io.zopen_file(io.opaque, "", ZLIB_FILEFUNC_MODE_CREATE);
    ASSERT_NE(file, nullptr);

    EXPECT_EQ(io.zwrite_file(io.opaque, file, "abcd", 4), 4u);
    // Seeking from 4 to 8 clears the bytes skipped over, which held 0xEE.
    EXPECT_EQ(io.zseek_file(io.opaque, file, 8, ZLIB_FILEFUNC_SEEK_SET), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 8), std::string("abcd\0\0\0\0", 8));
    // At position 8 just 8 of the 10 bytes fit. The write stores those, returns 8 and leaves the
    // position at the end, 16.
    EXPECT_EQ(io.zwrite_file(io.opaque, file, "0123456789", 10), 8u);
    EXPECT_EQ(io.ztell_file(io.opaque, file), 16);
    EXPECT_EQ(io.zseek_file(io.opaque, file, 17, ZLIB_FILEFUNC_SEEK_SET), 1);
    EXPECT_EQ(io.zseek_file(io.opaque, file, 0, 7), -1);
    EXPECT_EQ(io.zseek_file(io.opaque, file, 2, ZLIB_FILEFUNC_SEEK_SET), 0);
    EXPECT_EQ(io.zseek_file(io.opaque, file, 1, ZLIB_FILEFUNC_SEEK_CUR), 0);
    char read[8] = {};
    EXPECT_EQ(io.zread_file(io.opaque, file, read, sizeof read), 8u);
    // Reading from 2 + 1 = 3 gives the d, the four zeros and "012". The literal is split because
    // \0 followed directly by 012 would be read as a longer octal escape.
    EXPECT_EQ(std::string(read, 8), std::string("d\0\0\0\0"
                                                "012",
                                                8));
    EXPECT_EQ(io.zclose_file(io.opaque, file), 0);

    // An archive written through the same functions reads back.
    std::vector<unsigned char> archive(4096);
    sMemoryBlock whole{archive.data(), archive.size()};
    zlib_filefunc_def out = ZipMemoryFunctions(&whole);
    zipFile writer = zipOpen2("", APPEND_STATUS_CREATE, nullptr, &out);
    ASSERT_NE(writer, nullptr);
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip(writer, "note.txt", &info, nullptr, 0, nullptr, 0, nullptr,
                                  Z_DEFLATED, Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(writer, "written in memory", 17), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(writer), ZIP_OK);
    ASSERT_EQ(zipClose(writer, nullptr), ZIP_OK);
    // The whole 4096 bytes are passed, so the reader must find the archive's end in front of
    // unused space.
    unzFile reader = ZipOpenFromMemory(archive.data(), archive.size());
    ASSERT_NE(reader, nullptr);
    std::string note;
    EXPECT_TRUE(ZipReadEntry(reader, "note.txt", note));
    EXPECT_EQ(note, "written in memory");
    unzClose(reader);
}
