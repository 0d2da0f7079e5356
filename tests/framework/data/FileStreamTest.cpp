/*
 * Checks a stream laid over bytes in memory: where lines end, what a read beyond the end does, and
 * what a move leaves behind. The stream is given a pointer and a length, so each test holds its
 * bytes in a local declared before the stream.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"

namespace {

std::string Line(FileStream& stream)
{
    return stream.ReadLine().Chars();
}

} // namespace

TEST(FileStream, ReadLineEndsAtCrLfAndCrLf)
{
    // CR LF counts as one end, not two, while the two LF after c give c and then an empty line.
    // The last line ends with the data.
    const std::string bytes = "a\r\nb\rc\n\n\xE9z";
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(Line(stream), "a");
    EXPECT_EQ(Line(stream), "b");
    EXPECT_EQ(Line(stream), "c");
    EXPECT_EQ(Line(stream), "");
    EXPECT_EQ(Line(stream), "\xE9z");
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_EQ(Line(stream), "");
}

TEST(FileStream, ALoneCrAtTheEndEndsTheLastLine)
{
    const std::string bytes = "x\r";
    FileStream stream(bytes.data(), 2);
    EXPECT_EQ(Line(stream), "x");
    EXPECT_EQ(stream.Position(), 2);
}

TEST(FileStream, ReadingPastTheEndThrowsAndReadsNothing)
{
    const char bytes[] = {1, 2, 3};
    FileStream stream(bytes, 3);
    char buffer[4] = {};
    EXPECT_THROW(stream.Read(buffer, 4), ProgramError);
    // The failed read consumed nothing, so the three bytes can still be read.
    EXPECT_EQ(stream.Position(), 0);
    stream.Read(buffer, 3);
    EXPECT_EQ(buffer[2], 3);
    EXPECT_THROW(stream.ReadByte(), ProgramError);
    EXPECT_THROW(stream.Read(buffer, -1), ProgramError);
}

TEST(FileStream, MovingHandsTheSourceOver)
{
    const char bytes[] = "abc";
    FileStream first(bytes, 3);
    first.ReadByte();
    FileStream second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    // The position moves along with the source: a was read before the move.
    EXPECT_EQ(second.ReadByte(), 'b');
    second.Close();
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(second.Position(), 0);
    EXPECT_THROW(second.ReadByte(), ProgramError);
}
