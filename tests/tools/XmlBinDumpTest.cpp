/*
 * Checks the xmlbin-dump command by calling RunDataTool directly on files in a temporary
 * directory. Binary inputs come from the TestDocument builder or, for the malformed one, from
 * hand-made records; the text input is plain XML. The tests compare the status and the two
 * captured streams.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tests/framework/data/XmlTestDocument.h"
#include "tools/datatool/DataTool.h"

using namespace xmlbintest;

namespace {

class XmlBinDump : public testsupport::TempDirTest {
protected:
    int Run(const std::string& file)
    {
        // Both streams are emptied first, so a check sees the output of the latest run only.
        out.str("");
        err.str("");
        return datatool::RunDataTool({"kelvors-data", "xmlbin-dump", file}, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(XmlBinDump, BinaryDocumentsShowEveryType)
{
    TestDocument doc;
    doc.Start("Players", {Text("Current", u"Ann & \"B\" \u0416"), Int("count", -2)});
    // Names come out in lower case, the Bool as a u8 of 1, and U+0416 as the UTF-8 bytes D0 96.
    doc.Start("Player", {U16("a", 65535), Float("b", 0.1f), I16("c", -7), Bool("d", true)}).End();
    // The two End calls close Level and then Stats, which leaves Players open for the last End.
    doc.Start("Stats").Start("Level").End().End();
    doc.End();
    EXPECT_EQ(Run(temp.Write("players.xml", doc.Binary()).string()), 0);
    EXPECT_EQ(out.str(),
              "<players current:text=\"Ann &amp; &quot;B&quot; \xD0\x96\" count:i32=\"-2\">\n"
              "  <player a:u16=\"65535\" b:f32=\"0.1\" c:i16=\"-7\" d:u8=\"1\"/>\n"
              "  <stats>\n"
              "    <level/>\n"
              "  </stats>\n"
              "</players>\n");
}

TEST_F(XmlBinDump, TextDocumentsAsTheReaderSeesThem)
{
    // The file is named .bin yet read as text, so the name does not choose the format. The comment
    // is dropped and the runs of spaces shrink to one.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<Root Name=\"x\"><!-- skipped --><P>  some   text </P></Root>";
    EXPECT_EQ(Run(temp.Write("doc.bin", xml).string()), 0);
    // The reader hands out a declaration's name only.
    EXPECT_EQ(out.str(), "<?xml?>\n"
                         "<root name:text=\"x\">\n"
                         "  <p>\n"
                         "    some text\n"
                         "  </p>\n"
                         "</root>\n");
}

TEST_F(XmlBinDump, MissingFiles)
{
    EXPECT_EQ(Run((temp / "absent.bin").string()), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

// The explicit length 3 keeps the zero byte in the trailing bytes; without it the string would
// stop there.
TEST_F(XmlBinDump, ANameIdBeyondTheNameTableIsAnError)
{
    // Names "a" (id 0); one element whose start names id 5.
    const std::string bytes =
        HandMade({u"a"}, 2, StartRecord(5, 0) + std::string("\x05\x00\x01", 3));
    EXPECT_EQ(Run(temp.Write("bad.bin", bytes).string()), 1);
    EXPECT_NE(err.str().find("bad.bin: XmlBin name id outside the name table"), std::string::npos)
        << err.str();
}
