/*
 * Checks XmlBinWriter from three sides: the exact bytes of a small file, a large document read
 * back through XmlBinReader, and what is left on disk when a save fails or goes through a link.
 * The fixture starts the engine and remembers the user folder, where documents saved by name are
 * expected. Expected bytes are built with the field writers of the test encoder, independently of
 * the writer under test. The misuse test needs neither engine nor files, since it saves nothing.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "XmlTestDocument.h"
#include "engine/EngineFolderTest.h"
#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"
#include "framework/data/XmlBinWriter.h"

using namespace xmlbintest;
namespace fs = std::filesystem;

namespace {

class XmlBinWriterFiles : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        // The ini file is in place before the engine starts, and the user folder is asked for only
        // once it is running.
        WriteWork("game.ini", "[main]\nlog=1\n");
        StartEngine();
        LogSetEnabled(true);
        user = Native(appGetUserFolder());
    }

    // Closes the log before reading it whole, so call this after the actions whose messages are to
    // be checked.
    std::string Log()
    {
        LogClose();
        return testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    }

    fs::path user;
};

// Each element's name and attributes as name:type=value, the way both the
// writing and the reading side of the round trip describe them.
std::string DescribeTyped(XmlBinReader& reader)
{
    // An end node gets a leading slash. The tests expect nothing after its name, so attributes
    // left over from an earlier node would show up as a mismatch.
    std::string node =
        (reader.nodeType == XmlBinReader::End ? "/" : "") + std::string(reader.GetName().Chars());
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        node += std::string(" ") + attribute.GetName().Chars() + ":" +
                std::to_string(attribute.type) + "=";
        switch (attribute.type) {
        case XmlBinText: {
            const WString text = attribute.GetString();
            // The length and then each unit in decimal, so the text "ab" gives 2u.97.98. Units
            // outside ASCII stay readable in a failure message, and an empty text is still visible
            // as 0u.
            node += std::to_string(text.Length()) + "u";
            for (int32_t u = 0; u < text.Length(); ++u) {
                node.append(".").append(std::to_string(text[u]));
            }
            break;
        }
        case XmlBinF32:
            node += std::to_string(attribute.GetFloat());
            break;
        case XmlBinU8:
            node += attribute.GetBool() ? "true" : "false";
            break;
        default:
            node += std::to_string(attribute.GetInt());
        }
    }
    return node;
}

// Mixes units with a zero high byte and units without one: every third comes from 0x0400 to
// 0x04C7, the others are small letters. Units(4, 0) is 0x0400, b, c, 0x0403. No unit is 0, so a
// text cannot end early, and the seed makes texts differ beyond their length.
std::u16string Units(size_t count, size_t seed)
{
    std::u16string units;
    for (size_t u = 0; u < count; ++u) {
        units.push_back(
            static_cast<char16_t>(u % 3 == 0 ? 0x0400 + (u + seed) % 200 : 'a' + u % 26));
    }
    return units;
}

} // namespace

TEST_F(XmlBinWriterFiles, NamesAreSavedByNameWithIdsInTheOrderOfFirstUse)
{
    XmlBinWriter writer("players.xml");
    writer.StartElement("Players");
    writer.WriteAttribute("CurrentPlayer", u"Ann");
    writer.StartElement("Player");
    writer.EndElement();
    writer.EndElement();
    ASSERT_TRUE(writer.Save());

    std::string expected = "BIN";
    PutI32(expected, 3);
    // The ids follow first use (Players 0, CurrentPlayer 1, Player 2) while the table follows the
    // lower-case names, where player comes before players.
    for (const auto& [name, id] : std::vector<std::pair<std::u16string, uint16_t>>{
             {u"currentplayer", 1}, {u"player", 2}, {u"players", 0}}) {
        PutUnits(expected, name);
        PutU16(expected, id);
    }
    // Two starts and two ends; attributes are not counted as records.
    PutI32(expected, 4);
    // The first start: id 0 in two bytes, 0 for a start, one attribute, then the attribute's id 1
    // in two bytes and type 0 for text. The length is passed because the literal holds zero bytes.
    expected += std::string("\x00\x00\x00\x01\x01\x00\x00", 7);
    PutUnits(expected, u"Ann");
    // The element without attributes or children: a 4-byte start, a 3-byte end.
    expected += std::string("\x02\x00\x00\x00"
                            "\x02\x00\x01"
                            "\x00\x00\x01",
                            10);
    // Comparing the whole file also catches bytes too many at its end.
    EXPECT_EQ(testsupport::TempDir::Read(user / "players.xml"), expected);
}

TEST_F(XmlBinWriterFiles, EveryTypeAndDocumentsLargerThanTheBufferReadBack)
{
    XmlBinWriter writer("big.xml");
    std::vector<std::string> written;
    writer.StartElement("Root");
    writer.WriteInt("Count", -7);
    writer.WriteInt("COUNT", 2147483647); // one name in any letter case
    writer.WriteFloat("scale", -0.125f);
    writer.WriteBool("on", true);
    writer.WriteBool("off", false);
    // The integers sit at the edges of their types: 65535 is the largest u16 and -32768 the
    // smallest i16.
    writer.WriteInteger("wide", XmlBinU16, 65535);
    writer.WriteInteger("short", XmlBinI16, -32768);
    writer.WriteInteger("byte", XmlBinU8, 200);
    writer.WriteAttribute("empty", u"");
    // The number after each colon is the stored type. Both counts remain as separate attributes in
    // the order written, and the byte 200 reads as true because DescribeTyped takes this type as a
    // bool.
    written.push_back("root count:2=-7 count:2=2147483647 scale:3=-0.125000 on:5=true off:5=false "
                      "wide:1=65535 short:4=-32768 byte:5=true empty:0=0u");
    // Texts of every length up to past the buffer, so that every field meets
    // a buffer boundary at some offset.
    for (size_t i = 0; i < 80; ++i) {
        // From 0 units at i = 0 to 1343 at i = 79.
        const std::u16string text = Units(i * 17, i);
        writer.StartElement(i % 2 == 0 ? "Item" : "Other");
        writer.WriteAttribute("t", WString(text.data(), static_cast<int32_t>(text.size())));
        writer.WriteInt("n", static_cast<int32_t>(i) * -1000);
        std::string node = std::string(i % 2 == 0 ? "item" : "other") +
                           " t:0=" + std::to_string(text.size()) + "u";
        for (char16_t unit : text) {
            node.append(".").append(std::to_string(unit));
        }
        written.push_back(node + " n:2=" + std::to_string(static_cast<int32_t>(i) * -1000));
        // Each item closes before the next begins, so all 80 are children of the root and every
        // one adds two lines to the expected list.
        writer.EndElement();
        written.push_back(i % 2 == 0 ? "/item" : "/other");
    }
    writer.EndElement();
    written.push_back("/root");
    ASSERT_TRUE(writer.Save());
    // The texts alone come to 53720 units, or 107440 bytes. This guards the purpose of the test: a
    // much smaller file would no longer exercise the buffer.
    ASSERT_GT(fs::file_size(user / "big.xml"), 50000u);

    XmlBinReader reader;
    reader.Load("big.xml", true);
    // Makes sure that the binary form was read, not a text document.
    ASSERT_FALSE(reader.IsText());
    std::vector<std::string> read;
    while (reader.Read()) {
        read.push_back(DescribeTyped(reader));
    }
    EXPECT_EQ(read, written);
    EXPECT_EQ(Log().find("XmlBin"), std::string::npos) << "the reader found no damage";
}

TEST(XmlBinWriter, MisuseIsAProgramError)
{
    // The range cases sit one step outside the limits: 65536 for u16 and -32769 for i16.
    const std::vector<std::pair<const char*, std::function<void(XmlBinWriter&)>>> misuses = {
        {"attribute before any element", [](XmlBinWriter& w) { w.WriteInt("a", 1); }},
        {"end without a start", [](XmlBinWriter& w) { w.EndElement(); }},
        {"second end",
         [](XmlBinWriter& w) {
             w.StartElement("e");
             w.EndElement();
             w.EndElement();
         }},
        {"u16 out of range",
         [](XmlBinWriter& w) {
             w.StartElement("e");
             w.WriteInteger("a", XmlBinU16, 65536);
         }},
        {"i16 out of range",
         [](XmlBinWriter& w) {
             w.StartElement("e");
             w.WriteInteger("a", XmlBinI16, -32769);
         }},
        {"integer as float type",
         [](XmlBinWriter& w) {
             w.StartElement("e");
             w.WriteInteger("a", XmlBinF32, 1);
         }},
        {"256 attributes",
         [](XmlBinWriter& w) {
             w.StartElement("e");
             // Repeating one name is allowed, so the error here comes from the number of
             // attributes, which has to fit in one byte.
             for (int32_t i = 0; i < 256; ++i) {
                 w.WriteInt("a", i);
             }
         }},
    };
    for (const auto& [what, misuse] : misuses) {
        // A fresh writer for each case, so that the state left by one error cannot cause or hide
        // the next.
        XmlBinWriter writer("unused.xml");
        EXPECT_THROW(misuse(writer), ProgramError) << what;
    }
    // The other side of the limit: 255 attributes must pass, and an element opened inside the full
    // one starts counting from zero.
    XmlBinWriter full("unused.xml");
    full.StartElement("e");
    for (int32_t i = 0; i < 255; ++i) {
        full.WriteInt("a", i);
    }
    full.StartElement("f");
    EXPECT_NO_THROW(full.WriteInt("a", 0)) << "the limit is per element";
}

// A save that fails keeps the previous file whole, says so in the log and
// leaves no temporary file of its own behind.
TEST_F(XmlBinWriterFiles, AFailedSaveKeepsThePreviousFile)
{
    // Each call uses a new writer, so nothing carries over from a failed save except what is on
    // disk.
    const auto save = [](const char16_t* name) {
        XmlBinWriter writer("players.xml");
        writer.StartElement("Players");
        writer.WriteAttribute("CurrentPlayer", WString(name));
        writer.EndElement();
        return writer.Save();
    };
    ASSERT_TRUE(save(u"First"));
    const std::string first = testsupport::TempDir::Read(user / "players.xml");
    // The name the writer uses for its temporary file. Each failure below is provoked by putting
    // something in its place beforehand.
    const fs::path temporary = user / "players.xml.tmp";
    const struct {
        const char* what;
        // A directory under that name cannot be opened as a file for writing. It is not the
        // writer's own, so it has to survive the failed save.
        std::function<bool()> provoke; // false when it cannot be provoked here
        bool temporaryStays;
    } failures[] = {
        {"the temporary file cannot be created", [&] { return fs::create_directory(temporary); },
         true},
        {"the disk is full",
         [&] {
             std::error_code ec;
             // Linux lets /dev/full be opened but fails writes to it with "no space left", which
             // imitates a full disk. The link takes the place of the temporary file, so the failed
             // save is expected to remove it.
             fs::create_symlink("/dev/full", temporary, ec);
             return !ec && fs::exists("/dev/full");
         },
         false},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        if (!failure.provoke()) {
            // A failure that cannot be set up counts against the test, rather than letting it pass
            // without checking anything.
            ADD_FAILURE() << "could not be provoked";
            continue;
        }
        EXPECT_FALSE(save(u"Second"));
        EXPECT_EQ(testsupport::TempDir::Read(user / "players.xml"), first);
        // symlink_status looks at the entry itself; a plain exists would follow the link and
        // answer for /dev/full.
        EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), failure.temporaryStays);
        // Frees the name for the next failure and for the last save; if nothing is there, remove
        // just returns false.
        fs::remove(temporary);
    }
    // Read once after both failures, so the two messages are looked for in the same text.
    const std::string log = Log();
    EXPECT_NE(log.find("players.xml was not saved, the previous file is kept: cannot create the "
                       "temporary file"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("cannot write the temporary file"), std::string::npos) << log;
    // With the obstacles gone, saving must work again and leave no temporary file.
    ASSERT_TRUE(save(u"Third"));
    EXPECT_FALSE(fs::exists(temporary));
    // The text is stored as 16-bit units, low byte first. The length 9 covers the five letters and
    // the four zeros between them; without it the search would stop at the first zero.
    EXPECT_NE(testsupport::TempDir::Read(user / "players.xml").find("T\0h\0i\0r\0d", 0, 9),
              std::string::npos);
}

TEST_F(XmlBinWriterFiles, AFolderThatCannotBeWrittenKeepsThePreviousFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    XmlBinWriter writer("players.xml");
    writer.StartElement("Players");
    writer.EndElement();
    ASSERT_TRUE(writer.Save());
    const std::string before = testsupport::TempDir::Read(user / "players.xml");
    // Without write permission no file can be created or renamed in the folder, while the execute
    // bit still lets paths inside it be looked up.
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_exec);
    writer.StartElement("More");
    writer.EndElement();
    // EXPECT rather than ASSERT, so that a mismatch does not skip the next line and leave the
    // folder locked for the cleanup.
    EXPECT_FALSE(writer.Save());
    fs::permissions(user, fs::perms::owner_all);
    EXPECT_EQ(testsupport::TempDir::Read(user / "players.xml"), before);
}

TEST_F(XmlBinWriterFiles, AnExplicitPathIsWrittenWhereItPoints)
{
    XmlBinWriter writer("ignored.xml");
    writer.StartElement("Doc");
    writer.EndElement();
    // Outside the user folder and unlike the name given to the constructor, so the checks can tell
    // which of the two was used.
    const fs::path target = temp / "out" / "doc.bin";
    fs::create_directories(target.parent_path());
    ASSERT_TRUE(writer.SaveToPath(target.c_str()));
    EXPECT_EQ(testsupport::TempDir::Read(target).substr(0, 3), "BIN");
    EXPECT_FALSE(fs::exists(user / "ignored.xml"));
    // A parent that is a regular file stops even root.
    EXPECT_FALSE(writer.SaveToPath((temp / "out" / "doc.bin" / "inner.bin").c_str()));
}

// A file kept elsewhere (a synced folder) through a link, relative or
// absolute: the save reaches that file, and the link stays a link.
TEST_F(XmlBinWriterFiles, AFileReachedThroughALinkIsReplacedWhereItPoints)
{
    const fs::path synced = temp / "synced";
    fs::create_directories(synced);
    temp.Write("synced/players.xml", "old");
    temp.Write("synced/settings.xml", "old");
    // A relative link is resolved from the folder that holds it, so the target is expressed
    // relative to the user folder.
    fs::create_symlink(fs::relative(synced / "players.xml", user), user / "players.xml");
    fs::create_symlink(synced / "settings.xml", user / "settings.xml");
    for (const char* name : {"players.xml", "settings.xml"}) {
        XmlBinWriter writer(name);
        writer.StartElement("Doc");
        writer.EndElement();
        ASSERT_TRUE(writer.Save()) << name;
        // Renaming a new file over the link itself would turn it into a regular file and leave the
        // synced copy old, so both ends are checked.
        EXPECT_TRUE(fs::is_symlink(user / name)) << name;
        EXPECT_EQ(testsupport::TempDir::Read(synced / name).substr(0, 3), "BIN") << name;
        // No temporary file may remain beside the link either.
        EXPECT_FALSE(fs::exists(user / (std::string(name) + ".tmp"))) << name;
    }
}
