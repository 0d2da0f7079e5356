/*
 * Checks what the reader keeps of documents that are cut short or malformed, in binary form and as
 * text files, and what the log says about them. The binary tests build their bytes in memory and
 * mostly compare the strings that Drain makes of the nodes. The tests of the log start the engine,
 * switch the log on, read the document and close the log before they search it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestDocument.h"
#include "engine/EngineFolderTest.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"

using namespace xmlbintest;

namespace {

TestDocument Document()
{
    // Three elements, so six nodes when read whole. The attributes cover text, int, float, bool
    // and both 16-bit kinds, so that cuts fall inside values of different sizes.
    TestDocument doc;
    doc.Start("root", {Text("title", u"Long enough text"), Int("n", 7)});
    doc.Start("item", {Float("f", 0.5f), Bool("b", true), U16("u", 3), I16("s", -3)}).End();
    doc.Start("item", {Text("t", u"x")}).End();
    doc.End();
    return doc;
}

// What a caller can get out of the document: every node and every attribute
// read with every getter, ProgramError taken as an answer.
std::vector<std::string> Drain(XmlBinReader& reader)
{
    std::vector<std::string> seen;
    while (reader.Read()) {
        std::string node = std::to_string(reader.nodeType) + reader.GetName().Chars();
        for (int32_t i = 0; i < reader.attributeCount; ++i) {
            const XmlBinAttribute& attribute = reader.GetAttribute(i);
            node += std::string(" ") + attribute.GetName().Chars() + ":" +
                    std::to_string(attribute.type);
            try {
                node.append("=").append(std::to_string(attribute.GetFloat()));
            } catch (const ProgramError&) {
                // A type that does not convert to a float leaves this mark, so the node still
                // shows that the attribute was there and what type it has.
                node += "!";
            }
        }
        seen.push_back(node);
    }
    return seen;
}

std::vector<std::string> Load(const std::string& bytes)
{
    // The nodes are drained before the return, so a caller may pass a temporary string: it lives
    // until the call is over.
    XmlBinReader reader;
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    reader.LoadFromStream(stream);
    return Drain(reader);
}

// Seven bytes: the name id in two, the type in one and the value in four. The type is free so that
// a test can write one the reader does not know.
std::string IntAttribute(uint16_t id, uint8_t type, int32_t value)
{
    std::string bytes;
    PutU16(bytes, id);
    PutU8(bytes, type);
    PutI32(bytes, value);
    return bytes;
}

} // namespace

TEST(XmlBinDamage, EveryTruncationKeepsAPrefixOfTheDocument)
{
    const std::string whole = Document().Binary();
    const std::vector<std::string> full = Load(whole);
    ASSERT_EQ(full.size(), 6u);
    // The whole length is left out of the loop: even without its last byte the document must lose
    // a node.
    for (size_t length = 4; length < whole.size(); ++length) {
        const std::vector<std::string> part = Load(whole.substr(0, length));
        // This must be asserted first, because the comparison below walks full for as many entries
        // as part has.
        ASSERT_LT(part.size(), full.size()) << length;
        EXPECT_TRUE(std::equal(part.begin(), part.end(), full.begin())) << length;
    }
    for (size_t length = 0; length <= 3; ++length) {
        EXPECT_TRUE(Load(whole.substr(0, length)).empty());
    }
}

TEST(XmlBinDamage, BadCountsAndTypesStopTheLoadAtTheDamage)
{
    // One whole start record: element a with v = 5. Cases that put their damage behind it expect
    // this one node to survive.
    const std::string twoStarts = StartRecord(0, 1) + IntAttribute(1, 2, 5);
    // Counts are stored low byte first: FF FF FF 7F is 2147483647 and 00 00 00 80 is -2147483648.
    // Literals that contain zero bytes pass their length, since the string would otherwise end at
    // the first zero. The unfinished text is id 1, type 0, the unit x and then half a unit.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> kept;
    } cases[] = {
        {"huge name count", std::string("BIN\xFF\xFF\xFF\x7F"), {}},
        {"negative name count", std::string("BIN\x00\x00\x00\x80", 7), {}},
        {"huge record count", HandMade({u"a"}, 0x7FFFFFFF, StartRecord(0, 0)), {}},
        {"negative record count", HandMade({u"a"}, -1, StartRecord(0, 0)), {}},
        {"unknown type",
         HandMade({u"a", u"v"}, 2, twoStarts + StartRecord(0, 1) + IntAttribute(1, 6, 5)),
         {"1a v:2=5.000000"}},
        {"text without its end",
         HandMade({u"a", u"v"}, 2,
                  twoStarts + StartRecord(0, 1) + std::string("\x01\x00\x00x\x00y", 6)),
         {"1a v:2=5.000000"}},
        {"more attributes than bytes",
         HandMade({u"a", u"v"}, 2, twoStarts + StartRecord(0, 255)),
         {"1a v:2=5.000000"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.bytes), c.kept) << c.what;
    }
}

// An id beyond the name table is no damage: the reader reads on, and only
// asking that node or attribute for its name fails.
TEST(XmlBinDamage, IdsBeyondTheNameTableReadOn)
{
    // Four records: a start with id 9, a start of a within it, and their two ends in the last six
    // bytes. An end record is the id followed by 1, so 00 00 01 closes a and 09 00 01 closes id 9.
    const std::string bytes =
        HandMade({u"a", u"v"}, 4,
                 StartRecord(9, 1) + IntAttribute(1, 2, 5) + StartRecord(0, 1) +
                     IntAttribute(7, 2, 6) + std::string("\x00\x00\x01\x09\x00\x01", 6));
    XmlBinReader reader;
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    reader.LoadFromStream(stream);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.nameId, 9);
    EXPECT_THROW(reader.GetName(), ProgramError);
    EXPECT_EQ(reader.GetAttribute(0).GetName(), String("v"));
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetName(), String("a"));
    EXPECT_EQ(reader.GetAttribute(0).nameId, 7);
    EXPECT_THROW(reader.GetAttribute(0).GetName(), ProgramError);
    EXPECT_EQ(reader.GetAttribute(0).GetInt(), 6);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.nodeType, XmlBinReader::End);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.nameId, 9);
    EXPECT_FALSE(reader.Read());
}

class XmlBinDamageLog : public EngineFolderTest {};

TEST_F(XmlBinDamageLog, TheLogSaysWhatWasWrongAndWhatWasKept)
{
    WriteWork("game.ini", "[main]\nlog=1\n");
    StartEngine();
    LogSetEnabled(true);
    // Type 7 is met at byte 34: 3 bytes of magic, 4 of name count, 12 for two names with their
    // ids, 4 of record count, 4 for the first start, 4 for the second, then the attribute's id and
    // type. Only the first start is complete, hence one record kept.
    const std::string bytes =
        HandMade({u"a", u"v"}, 3, StartRecord(0, 0) + StartRecord(0, 1) + IntAttribute(1, 7, 1));
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    // The log is closed before its file is read, so that the lines written so far are in it.
    LogClose();
    const std::string log = testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    EXPECT_NE(log.find("an attribute has an unknown type; reading stopped at byte 34, 2 names "
                       "and 1 element records kept"),
              std::string::npos)
        << log;
}

namespace {

TEST_F(XmlBinDamageLog, ATextFileThatStopsAtAnErrorIsNamedOnceWithWhatWasDropped)
{
    WriteWork("game.ini", "[main]\nlog=1\n");
    WriteWork("data/cut.xml", "<level>\n<object a=\"1\"/>\n<object a=\"2\"/>\n<obj");
    WriteWork("data/whole.xml", "<level><object/></level>");
    StartEngine();
    LogSetEnabled(true);
    for (const char* name : {"data\\cut.xml", "data\\whole.xml"}) {
        XmlBinReader reader;
        reader.Load(String(name), false);
        while (reader.Read()) {
        }
        // Asking again after the end must not log a second time, which the search from line + 1
        // below confirms.
        EXPECT_FALSE(reader.Read()) << "a second end says nothing more";
    }
    LogClose();
    const std::string log = testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    const size_t line = log.find("cut.xml: Unexpected End of File at line 4; the rest of the "
                                 "file is dropped, 3 elements read");
    EXPECT_NE(line, std::string::npos) << log;
    EXPECT_EQ(log.find("cut.xml", line + 1), std::string::npos) << "one line: " << log;
    EXPECT_EQ(log.find("whole.xml"), std::string::npos) << log;
}

} // namespace

// Neither a folder nor a file too large for the readers' int sizes reaches
// the reader: each reads as a file that is not there.
TEST_F(XmlBinDamageLog, AFolderOrAFileBeyond2GbReadsAsNoDocument)
{
    StartEngine();
    const std::filesystem::path user = Native(appGetUserFolder());
    std::filesystem::create_directories(user / "folder.xml");
    {
        // The braces close the new file before it is resized.
        std::ofstream create(user / "huge.xml");
    }
    // 3 << 30 is 3221225472, beyond the 2147483647 an int32_t can hold. The shift is done in
    // uintmax_t because it would overflow an int.
    std::filesystem::resize_file(user / "huge.xml", uintmax_t{3} << 30);
    for (const char* name : {"folder.xml", "huge.xml"}) {
        XmlBinReader reader;
        reader.Load(String(name), true);
        EXPECT_FALSE(reader.Read()) << name;
        // A document that is not there is not a damaged one.
        EXPECT_FALSE(reader.StoppedAtDamage()) << name;
    }
}

namespace {

// The parser ends such a file as if it were whole: only the elements still
// open tell the cut.
TEST_F(XmlBinDamageLog, ATextFileCutBetweenTwoTagsIsNamedWithWhatWasRead)
{
    WriteWork("game.ini", "[main]\nlog=1\n");
    const struct {
        const char* file;
        const char* text;
        std::vector<std::string> kept;
        const char* line; // nullptr: read whole, nothing logged
    } cases[] = {
        {"blank.xml",
         "<level>\n<object a=\"1\"/>\n<object a=\"2\"/>\n  ",
         {"1level", "1object a:0=1.000000", "2object", "1object a:0=2.000000", "2object"},
         "blank.xml: the file ends at line 4, 3 elements read and 1 of them still open"},
        {"tight.xml",
         "<a><b><c/>",
         {"1a", "1b", "1c", "2c"},
         "tight.xml: the file ends at line 1, 3 elements read and 2 of them still open"},
        {"whole.xml", "<a><b/></a>\n\n", {"1a", "1b", "2b", "2a"}, nullptr},
    };
    for (const auto& c : cases) {
        WriteWork(std::string("data/") + c.file, c.text);
    }
    StartEngine();
    LogSetEnabled(true);
    for (const auto& c : cases) {
        XmlBinReader reader;
        reader.Load(String((std::string("data\\") + c.file).c_str()), false);
        EXPECT_EQ(Drain(reader), c.kept) << c.file;
        // A cut between tags counts as damage although the parser itself reports no error.
        EXPECT_EQ(reader.StoppedAtDamage(), c.line != nullptr) << c.file;
    }
    LogClose();
    const std::string log = testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    for (const auto& c : cases) {
        const std::string name = std::string("data\\") + c.file;
        if (c.line == nullptr) {
            EXPECT_EQ(log.find(name), std::string::npos) << log;
            continue;
        }
        EXPECT_NE(log.find(std::string("XML data\\") + c.line), std::string::npos) << log;
        // Searching on from just after the first hit shows that the file is named a single time.
        EXPECT_EQ(log.find(name, log.find(name) + 1), std::string::npos) << "one line: " << log;
    }
}

} // namespace
