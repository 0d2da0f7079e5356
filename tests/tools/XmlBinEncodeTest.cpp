/*
 * Checks the xmlbin-encode command, mostly by feeding its binary output to xmlbin-dump and
 * comparing the text that comes back. Input already in the dump's own form must return unchanged,
 * while other XML returns in that form. The failure tests check the status, the message and what
 * is left on disk at the output path.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

class XmlBinEncode : public DataToolTest {
protected:
    // Encodes the text and dumps the result.
    std::string RoundTrip(const std::string& text)
    {
        const std::string in = temp.Write("in.xml", text).string();
        const std::string bin = (temp / "out.bin").string();
        // The ASSERT macros need a function returning void, so this helper uses EXPECT and carries
        // on to the dump even after a failed encode.
        EXPECT_EQ(Run({"xmlbin-encode", in, bin}), 0) << err.str();
        EXPECT_EQ(testsupport::TempDir::Read(bin).substr(0, 3), "BIN");
        EXPECT_EQ(Run({"xmlbin-dump", bin}), 0);
        return out.str();
    }
};

} // namespace

TEST_F(XmlBinEncode, TheDumpOfTheOutputPrintsTheInputBack)
{
    // The integers sit at the limits of their types, such as 65535 for u16 and -32768 for i16. In
    // office:name:text only the last part is the type; the name keeps its own colon.
    const std::string dumped =
        "<players current:text=\"Ann &amp; &quot;B&quot; &lt;\xD0\x96&gt;\" "
        "count:i32=\"-2147483648\""
        " office:name:text=\"a:b\">\n"
        "  <player a:u16=\"65535\" b:f32=\"0.1\" c:i16=\"-32768\" d:u8=\"255\" e:text=\"\"/>\n"
        "  <stats big:f32=\"1e+20\" small:f32=\"-1.5e-07\" top:i32=\"2147483647\">\n"
        "    <level/>\n"
        "    <level n:u8=\"0\" s:i16=\"32767\"/>\n"
        "  </stats>\n"
        "</players>\n";
    EXPECT_EQ(RoundTrip(dumped), dumped);
}

TEST_F(XmlBinEncode, UntypedAttributesAreTextAndNamesLowerCase)
{
    // Href is no type, so xlink:Href stays whole as a name and gets :text; Count="3" is also text,
    // not a number. The declaration and the comment do not survive.
    EXPECT_EQ(RoundTrip("<?xml version=\"1.0\"?>\n<!-- a comment -->\n"
                        "<Root Name=\"x y\" xlink:Href=\"#z\"><P Count=\"3\"/></Root>"),
              "<root name:text=\"x y\" xlink:href:text=\"#z\">\n"
              "  <p count:text=\"3\"/>\n"
              "</root>\n");
}

TEST_F(XmlBinEncode, BadInputWritesNothing)
{
    // 65536 is one above the u16 maximum, and 4294967296 is 2^32, whose low 32 bits are all zero,
    // so a silent cut to i32 would give 0.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"<a n:u16=\"65536\"/>",
         "in.xml: attribute n:u16: XmlBin integer attribute outside its type"},
        {"<a n:i32=\"4294967296\"/>", "attribute n:i32: XmlBin integer attribute outside"},
        {"<a n:u8=\"-1\"/>", "attribute n:u8: XmlBin integer attribute outside"},
        {"<a n:i32=\"12a\"/>", "attribute n:i32: \"12a\" is not a number"},
        {"<a n:f32=\"\"/>", "attribute n:f32: \"\" is not a number"},
        {"<a>text</a>", "line 1: the binary form holds no text content"},
        {"<a><b></a>", "line 1: End 'a' Doesn't Match Start 'b'"},
        {"<a>\n<b/>\n", "the document ends inside an element"},
    };
    // Nothing creates this file beforehand, so finding it after a run would mean that the failed
    // encode had written it.
    const std::string bin = (temp / "out.bin").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string in = temp.Write("in.xml", c.text).string();
        EXPECT_EQ(Run({"xmlbin-encode", in, bin}), 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(bin));
    }
    EXPECT_EQ(Run({"xmlbin-encode", (temp / "absent.xml").string(), bin}), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

TEST_F(XmlBinEncode, AnOutputThatCannotBeWrittenKeepsTheOldFile)
{
    const std::string in = temp.Write("in.xml", "<a/>").string();
    const std::string bin = temp.Write("out.bin", "old").string();
    // A directory holding the name out.bin.tmp keeps a file of that name from being opened for
    // writing; the encode must then fail and leave "old" in place.
    std::filesystem::create_directory(temp / "out.bin.tmp");
    EXPECT_EQ(Run({"xmlbin-encode", in, bin}), 1);
    EXPECT_NE(err.str().find("cannot write " + bin), std::string::npos);
    EXPECT_EQ(testsupport::TempDir::Read(bin), "old");
    // out.bin is a regular file, so no path below it can be created.
    EXPECT_EQ(Run({"xmlbin-encode", in, bin + "/inner.bin"}), 1);
}
