/*
 * Runs the file readers end to end: the tests write files into the work folder or the user folder
 * and open them by the paths a game would use, with the engine already started by the fixture. The
 * boolean passed when opening is true for the user folder and false for the engine's search.
 * Spreadsheets are built from XML fragments and packed into zip archives, and the sheet count
 * afterwards shows whether a failed load changed the map. Where the cause of a failure matters,
 * the log is read as well.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OdsContent.h"
#include "XmlTestDocument.h"
#include "engine/EngineFolderTest.h"
#include "engine/LogCapture.h"
#include "engine/ZipFixture.h"
#include "engine/files/DecodedFiles.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/OdsReader.h"
#include "framework/data/XMLParser.h"
#include "framework/data/XmlBinReader.h"
#include "support/NamedPipe.h"

// Streams, parser, reader and spreadsheets over real files found the way the
// game finds them: through the engine's search or in the user data folder.
class DataFiles : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        // Written before StartEngine, so that the file is in place when the engine starts.
        WriteWork("game.ini", "[main]\nname=Data\n");
        StartEngine();
    }

    std::filesystem::path WriteUser(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path file = Native(appGetUserFolder()) / name;
        // An ofstream does not create folders, so missing parents are made first. The binary mode
        // below keeps line ends as given.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

TEST_F(DataFiles, StreamsOpenSearchedAndUserFiles)
{
    WriteWork("data/lines.txt", "one\rtwo\r\nthree");
    FileStream stream;
    // The path differs from the file on disk in case and separator, and the search must find it
    // all the same.
    stream.Open("Data\\Lines.TXT", false);
    // Size counts raw bytes: 4 for the first line with its CR, 5 for the second with CR LF, 5 for
    // the last.
    EXPECT_EQ(stream.Size(), 14);
    // A lone CR, a CR LF pair and the end of the file each end a line. The pair counts once, or an
    // empty line would turn up before the third.
    EXPECT_EQ(std::string(stream.ReadLine().Chars()), "one");
    EXPECT_EQ(std::string(stream.ReadLine().Chars()), "two");
    EXPECT_EQ(std::string(stream.ReadLine().Chars()), "three");
    EXPECT_THROW(stream.ReadByte(), ProgramError);

    WriteUser("profile.txt", "user");
    // The stream is still open on the first file here; opening it again moves it to the new one.
    stream.Open("profile.txt", true);
    EXPECT_EQ(std::string(stream.ReadLine().Chars()), "user");
    EXPECT_EQ(std::string(stream.Path().Chars()), "profile.txt");
    // The file exists only in the user folder, so the search must not find it.
    EXPECT_THROW(stream.Open("profile.txt", false), ProgramError);
    EXPECT_THROW(stream.Open("missing.txt", true), ProgramError);
    // A failed Open leaves the stream closed and not on the file it had before.
    EXPECT_FALSE(stream.IsOpen());
}

TEST_F(DataFiles, WritingGoesToTheUserFolder)
{
    {
        // The inner scope destroys the writer before the file is opened for reading, so all five
        // bytes have reached it.
        FileStream out;
        out.OpenForWrite("written.bin");
        EXPECT_EQ(out.Write("abc", 3), 3);
        EXPECT_EQ(out.Write("de", 2), 2);
        EXPECT_EQ(out.Size(), 5);
        EXPECT_EQ(out.Position(), 5);
    }
    FileStream in;
    in.Open("written.bin", true);
    EXPECT_EQ(std::string(in.ReadLine().Chars()), "abcde");
}

TEST_F(DataFiles, ParserOpensFilesAndReportsMissingOnes)
{
    // The length is passed because the text contains zero bytes: 2 for the little-endian byte
    // order mark and 2 for each of the 4 characters make 10.
    WriteWork("data/utf16.xml", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    XMLParser parser;
    ASSERT_TRUE(parser.Open("data/utf16.xml", false));
    XmlBinTextNode node;
    ASSERT_TRUE(parser.Parse(node));
    EXPECT_EQ(node.name, WString(u"a"));
    EXPECT_EQ(std::string(parser.FileName().Chars()), "data/utf16.xml");

    XMLParser missing;
    // The parser reports a missing file by its return value and keeps a message, where FileStream
    // throws. A later Parse then returns false.
    EXPECT_FALSE(missing.Open("data/none.xml", false));
    EXPECT_TRUE(missing.HasError());
    EXPECT_EQ(std::string(missing.ErrorMessage().Chars()), "Unable to open file data/none.xml");
    EXPECT_FALSE(missing.Parse(node));
}

TEST_F(DataFiles, ReaderTellsTheFormsByTheirFirstBytes)
{
    xmlbintest::TestDocument doc;
    doc.Start("Players", {xmlbintest::Text("CurrentPlayer", u"Ann")});
    doc.Start("Player").End();
    doc.End();
    // The extension says nothing: a .xml may hold the binary form and a .bin text.
    WriteWork("data/players.xml", doc.Binary());
    WriteWork("data/players.bin", doc.Xml());
    WriteUser("players.xml", doc.Binary());
    for (const auto& [path, user] : std::vector<std::pair<const char*, bool>>{
             {"data/players.xml", false}, {"data/players.bin", false}, {"players.xml", true}}) {
        XmlBinReader reader;
        reader.Load(path, user);
        // Only the .bin file holds text here, which is why the check looks inverted.
        EXPECT_EQ(reader.IsText(), std::string(path).ends_with(".bin")) << path;
        // Skips whatever comes before the first start element. The loop also ends when Read fails,
        // and the checks below then report it.
        while (reader.Read() && reader.nodeType != XmlBinReader::Start) {
        }
        // Names come back in lower case from both forms, although the document says Players.
        EXPECT_EQ(std::string(reader.GetName().Chars()), "players");
        EXPECT_EQ(reader.GetAttribute(0).GetString(), WString(u"Ann"));
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(std::string(reader.GetName().Chars()), "player");
    }
    XmlBinReader missing;
    // Load itself does not throw for a missing file; the failure shows when Read returns false.
    missing.Load("data/absent.bin", false);
    EXPECT_FALSE(missing.Read());
}

TEST_F(DataFiles, SpreadsheetsComeFromZipFilesOnTheDisk)
{
    using namespace odstest;
    // The table_start cell marks the corner of a table: rows below it take their key from its
    // column and their values from the cells to its right. The first sheet has an empty column in
    // front, so tree is still row key 0 and 12 is value 0.
    const std::string content =
        Content({Sheet("objects", {Row({Cell(), Text("table_start"), Text("cost")}),
                                   Row({Cell(), Text("tree"), Text("12")})}),
                 Sheet("texts", {Row({Text("table_start"), Text("en")}),
                                 Row({Text("hello"), Text("Hello")})})});
    // The entry is called Content.XML here and content.xml in the other tests, so its name is
    // matched without regard to case.
    WriteZip(work / "data" / "settings" / "settings.ods",
             {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
              {"Content.XML", content, true},
              {"styles.xml", "<office:document-styles/>"}});
    Map<String, OdsTable> sheets;
    OdsLoadFile(sheets, "data\\settings\\settings.ods");
    ASSERT_EQ(sheets.Count(), 2);
    const OdsTable& objects = sheets.EntryAt(sheets.IndexOfKey("objects")).value;
    EXPECT_EQ(std::string(objects.GetRowKey(0).Chars()), "tree");
    EXPECT_EQ(OdsCellToInt(objects.GetRow(0).At(0), 0), 12);

    // A missing file and one that is not a zip both return false and leave the two sheets loaded
    // earlier in the map.
    EXPECT_FALSE(OdsLoadFile(sheets, "data\\settings\\missing.ods"));
    WriteWork("data/broken.ods", "not a zip");
    EXPECT_FALSE(OdsLoadFile(sheets, "data\\broken.ods"));
    EXPECT_EQ(sheets.Count(), 2);
}

// A named pipe in place of a data file held the reader in its open until
// someone wrote to it: each reader takes it for a missing file at once.
TEST_F(DataFiles, APipeInPlaceOfADataFileReadsAsAMissingOneAtOnce)
{
    const testsupport::NamedPipe xml(work / "data" / "piped.xml");
    const testsupport::NamedPipe ods(work / "data" / "piped.ods");
    // Nothing writes to the pipes, so an open that waited for a writer would never return. Each
    // reader reports the failure in its own way: the stream throws, the parser and the spreadsheet
    // loader return false, and XmlBinReader stays unopened. The limit of one second covers them
    // all together.
    const auto took = testsupport::TimeOf([] {
        FileStream stream;
        EXPECT_THROW(stream.Open("data\\piped.xml", false), ProgramError);
        XMLParser parser;
        EXPECT_FALSE(parser.Open("data\\piped.xml", false));
        XmlBinReader reader;
        reader.Load("data\\piped.xml", false);
        EXPECT_FALSE(reader.Opened());
        EXPECT_FALSE(reader.Read());
        Map<String, OdsTable> sheets;
        EXPECT_FALSE(OdsLoadFile(sheets, "data\\piped.ods"));
    });
    EXPECT_LT(took, std::chrono::seconds(1));
}

// With decoded files kept, a spreadsheet read into no sheets is kept while
// its file keeps its identity, size and time; one read into sheets already
// there is read from its file.
TEST_F(DataFiles, AKeptSpreadsheetIsReadAgainOnlyOnceItsFileChanged)
{
    using namespace odstest;
    // A fixed time that can be put back after a rewrite, which makes the new file look unchanged.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10);
    const std::filesystem::path file = work / "data" / "costs.ods";
    const auto write = [&](const char* cost) {
        WriteZip(file, {{"content.xml",
                         Content({Sheet("objects", {Row({Text("table_start"), Text("cost")}),
                                                    Row({Text("tree"), Text(cost)})})})}});
    };
    // Takes the map by value, so each call fills its own copy: {} stands for no sheets, and other
    // still holds just its one sheet afterwards.
    const auto cost = [](Map<String, OdsTable> sheets) {
        EXPECT_TRUE(OdsLoadFile(sheets, "data\\costs.ods"));
        const OdsTable& objects = sheets.EntryAt(sheets.IndexOfKey("objects")).value;
        return OdsCellToInt(objects.GetRow(0).At(0), 0);
    };
    Map<String, OdsTable> other;
    other.Insert("other", OdsTable());
    decodedfiles::Keep(true);
    write("12");
    std::filesystem::last_write_time(file, past);
    EXPECT_EQ(cost({}), 12);
    // The new cost has as many digits as the old one, which keeps the file's size the same.
    write("13");
    std::filesystem::last_write_time(file, past);
    EXPECT_EQ(cost({}), 12) << "the same identity, size and time: kept";
    EXPECT_EQ(cost(other), 13) << "into other sheets: read";
    // Now the time alone differs, by 5 seconds, and that is enough for the file to be read again.
    std::filesystem::last_write_time(file, past + std::chrono::seconds(5));
    EXPECT_EQ(cost({}), 13);
    // Switched off again so that the setting does not carry over into later tests.
    decodedfiles::Keep(false);
}

// Cells as an office program writes them once edited: formatted runs, runs
// of spaces, tabs, line breaks, several paragraphs, a comment on the cell.
TEST_F(DataFiles, SpreadsheetCellsReadTheirWholeText)
{
    using namespace odstest;
    const std::string span = "<text:span text:style-name=\"T1\">";
    // Each pair holds a cell's XML and the text expected from it. The attribute text:c gives the
    // number of spaces and counts as 1 when absent. Paragraphs are joined by line feeds, an empty
    // one included, so one, nothing and three give two line feeds in a row. Plain blanks collapse
    // to a single one, and paragraphs inside a comment are left out.
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"<text:p>Hello<text:s text:c=\"2\"/>world</text:p>", u"Hello  world"},
        {"<text:p>Hello <text:s/>world</text:p>", u"Hello  world"},
        {"<text:p>The " + span + "big</text:span> house</text:p>", u"The big house"},
        {"<text:p>" + span + "bold</text:span>tail</text:p>", u"boldtail"},
        {"<text:p>a<text:tab/>b<text:line-break/>c</text:p>", u"a\tb\nc"},
        {"<text:p>one</text:p><text:p/><text:p>three</text:p>", u"one\n\nthree"},
        {"<office:annotation><text:p>note</text:p></office:annotation><text:p>kept</text:p>",
         u"kept"},
        {"<text:p>plain   words</text:p>", u"plain words"},
    };
    // The header is not counted as a data row, so case i ends up in row i and RowCount equals the
    // number of cases.
    std::vector<std::string> rows = {Row({Text("table_start"), Text("text")})};
    for (size_t i = 0; i < cases.size(); ++i) {
        rows.push_back(
            Row({Text("k" + std::to_string(i)), "<table:table-cell office:value-type=\"string\">" +
                                                    cases[i].first + "</table:table-cell>"}));
    }
    WriteZip(work / "data" / "cells.ods", {{"content.xml", Content({Sheet("texts", rows)})}});
    Map<String, OdsTable> sheets;
    // An ASSERT, because EntryAt(0) below needs a sheet to be there.
    ASSERT_TRUE(OdsLoadFile(sheets, "data\\cells.ods"));
    const OdsTable& texts = sheets.EntryAt(0).value;
    ASSERT_EQ(texts.RowCount(), static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(texts.GetRow(static_cast<int32_t>(i)).At(0), WString(cases[i].second.c_str()))
            << cases[i].first;
    }
}

// A content the sheets cannot be read from is refused as a whole: the map
// stays as it was and the log says which file and why.
TEST_F(DataFiles, UnreadableSpreadsheetsAreRefusedWithTheirCause)
{
    using namespace odstest;
    LogSetEnabled(true);
    const std::string objects = Content({Sheet(
        "objects", {Row({Text("table_start"), Text("cost")}), Row({Text("tree"), Text("12")})})});
    WriteZip(work / "data" / "objects.ods", {{"content.xml", objects}});
    Map<String, OdsTable> sheets;
    // The sheet loaded here supplies the count of 1 that each refusal must leave unchanged, and
    // the name that again.ods collides with.
    ASSERT_TRUE(OdsLoadFile(sheets, "data\\objects.ods"));
    // Three kinds of refusal: a repeat count that is not a number, a name used twice within one
    // file, and a name the map already has.
    const struct {
        std::string file;
        std::string content;
        std::string cause;
    } cases[] = {
        {"repeat.ods",
         Content({Sheet("texts", {Row({Text("table_start"),
                                       "<table:table-cell table:number-columns-repeated=\"two\">"
                                       "<text:p>x</text:p></table:table-cell>"})})}),
         "not a decimal number"},
        {"twice.ods", Content({Sheet("a", {}), Sheet("a", {})}), "\"a\" is used twice"},
        {"again.ods", objects, "\"objects\" is used twice"},
    };
    for (const auto& c : cases) {
        WriteZip(work / "data" / c.file, {{"content.xml", c.content}});
        EXPECT_FALSE(OdsLoadFile(sheets, String(("data\\" + c.file).c_str()))) << c.file;
        EXPECT_EQ(sheets.Count(), 1) << c.file;
    }
    // Closed before it is read back, so that the messages are in the file.
    LogClose();
    const std::string log = testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    for (const auto& c : cases) {
        EXPECT_NE(log.find("Spreadsheet \"data\\" + c.file + "\" refused: "), std::string::npos)
            << log;
        EXPECT_NE(log.find(c.cause), std::string::npos) << log;
    }
}

// The sheets read before the cut stay; the log names the spreadsheet's part.
TEST_F(DataFiles, ASpreadsheetCutBetweenTwoRowsIsNamedInTheLog)
{
    using namespace odstest;
    const std::string content = Content({Sheet(
        "objects", {Row({Text("table_start"), Text("cost")}), Row({Text("tree"), Text("12")})})});
    // The inner find gives the end of the first row, the outer one the start of the second.
    // Cutting there leaves the header row whole, but the table and everything around it unclosed.
    const size_t secondRow = content.find("<table:table-row", content.find("</table:table-row>"));
    WriteZip(work / "data" / "cut.ods", {{"content.xml", content.substr(0, secondRow)}});
    LogCapture log;
    Map<String, OdsTable> sheets;
    // Unlike the refused contents above, a file that merely ends early counts as loaded.
    EXPECT_TRUE(OdsLoadFile(sheets, "data\\cut.ods"));
    EXPECT_EQ(sheets.Count(), 1);
    // The log adds the entry's name after the spreadsheet's path, separated by a colon.
    EXPECT_NE(log.Text().find("XML data\\cut.ods:content.xml: the file ends at line 2, "),
              std::string::npos)
        << log.Text();
}
