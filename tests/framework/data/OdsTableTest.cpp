/*
 * Feeds generated spreadsheets to the reader from memory and checks the tables that come out, then
 * the conversion of single cells. A table begins at the cell holding table_start: the cells to its
 * right name the columns, and a row below has its key in the anchor's column and its values after
 * it. ReadContent runs the reader, SheetOf picks one table, and Lines flattens it so that it can
 * be compared whole.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OdsContent.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/OdsReader.h"

using namespace odstest;

namespace {

Map<String, OdsTable> ReadContent(const std::string& xml)
{
    Map<String, OdsTable> sheets;
    FileStream stream(xml.data(), static_cast<int32_t>(xml.size()));
    OdsReadTables(sheets, stream);
    return sheets;
}

std::string NarrowCells(const WString& text)
{
    return WStringToString(text).Chars();
}

// The table as lines: the column names, then each row's key and cells.
std::vector<std::string> Lines(const OdsTable& table)
{
    std::string header;
    for (const String& name : table.columnNames) {
        header += std::string(name.Chars()) + "|";
    }
    std::vector<std::string> lines = {header};
    for (int32_t i = 0; i < table.RowCount(); ++i) {
        std::string line = std::string(table.GetRowKey(i).Chars()) + ":";
        // An empty cell still adds its bar, so missing values show: three empty cells under key k2
        // read as k2:|||.
        for (const WString& cell : table.GetRow(i)) {
            line += NarrowCells(cell) + "|";
        }
        lines.push_back(line);
    }
    return lines;
}

const OdsTable& SheetOf(const Map<String, OdsTable>& sheets, const char* name)
{
    const int32_t at = sheets.IndexOfKey(String(name));
    EXPECT_GE(at, 0) << name;
    return sheets.EntryAt(at).value;
}

} // namespace

TEST(OdsTable, ReadsBelowTheAnchorKeyedByItsColumn)
{
    // The anchor is the second cell of the third row, so the two rows above and the cells left of
    // it are dropped. The row holding 11 has no key and is left out, the last value of the tree
    // row has no named column, and the row inside the group is read like the others.
    const std::string xml = Content({Sheet(
        "objects",
        {Row({Text("title"), Text("ignored")}), Row({Cell(), Cell({"notes"})}),
         Row({Text("left"), Text("table_start"), Text("cost"), Text("speed"), Text("name")}),
         Row({Text("x"), Text("tree"), Text("10"), Text("1,5"), Text("Oak"), Text("beyond")}),
         Row({Text("x"), Cell(), Text("11"), Text("2")}),
         "<table:table-row-group>" +
             Row({Cell(), Text("rock"), Cell({"3"}, 3), Cell({}, 1048576)}) +
             "</table:table-row-group>",
         Row({Cell(), Text("bush"), Cell({"a", "b"}), Cell({""})}), Row({Cell({}, 1024)})})});
    const Map<String, OdsTable> sheets = ReadContent(xml);
    ASSERT_EQ(sheets.Count(), 1);
    EXPECT_EQ(Lines(SheetOf(sheets, "objects")),
              (std::vector<std::string>{"cost|speed|name|", "tree:10|1,5|Oak|", "rock:3|3|3|",
                                        "bush:a\nb|||"}));
}

TEST(OdsTable, RepeatsFillOnlyNamedColumns)
{
    // The repeat of a column name does not count: a, b and c make three columns. The value 2
    // repeated three times fills just the two left after 1, and the huge repeats under k2 must
    // neither overflow nor push later cells into the row.
    const std::string xml = Content(
        {Sheet("s", {Row({Text("table_start"), Cell({"a"}, 4), Text("b"), Text("c")}),
                     Row({Text("k1"), Text("1"), Cell({"2"}, 3)}),
                     Row({Text("k2"), Cell({}, 2147483647), Cell({"late"}, 2147483647), Text("x")}),
                     Row({Cell({"k3", "k3b"}), Text("y")})})});
    EXPECT_EQ(Lines(SheetOf(ReadContent(xml), "s")),
              (std::vector<std::string>{"a|b|c|", "k1:1|2|2|", "k2:|||", "k3\nk3b:y|||"}));
}

TEST(OdsTable, SheetsWithoutAnAnchorOrAName)
{
    const std::string xml =
        Content({Sheet("plain", {Row({Text("a"), Text("b")})}), Sheet("", {Row({Text("c")})}),
                 Sheet("second", {Row({Cell(), Text("table_start"), Text("v")}),
                                  Row({Cell(), Text("key"), Text("7")})})});
    const Map<String, OdsTable> sheets = ReadContent(xml);
    // The sheet with an empty name gets no entry; the one without an anchor is kept as an empty
    // table.
    ASSERT_EQ(sheets.Count(), 2);
    EXPECT_EQ(SheetOf(sheets, "plain").ColumnCount(), 0);
    EXPECT_EQ(SheetOf(sheets, "plain").RowCount(), 0);
    const OdsTable& second = SheetOf(sheets, "second");
    EXPECT_EQ(Lines(second), (std::vector<std::string>{"v|", "key:7|"}));
    EXPECT_THROW(second.GetRow(1), ProgramError);
    EXPECT_THROW(second.GetRowKey(-1), ProgramError);
    // A copy is deep.
    OdsTable copy = second;
    copy.rows.At(0).At(0) = WString(u"changed");
    EXPECT_EQ(second.GetRow(0).At(0), WString(u"7"));
}

TEST(OdsTable, BadSpreadsheetsRaiseTheFrameworkError)
{
    // A second sheet of the same name is an error, not a replacement.
    EXPECT_THROW(ReadContent(Content({Sheet("twice", {}), Sheet("twice", {})})), ProgramError);
    const std::string badRepeat =
        Content({Sheet("s", {"<table:table-row><table:table-cell "
                             "table:number-columns-repeated=\"2x\"/></table:table-row>"})});
    EXPECT_THROW(ReadContent(badRepeat), ProgramError);
}

TEST(OdsCell, BlankCellsGiveTheDefault)
{
    // Spaces, tabs and U+3000 alone count as blank, but a blank before digits is not skipped. A
    // comma is read as the decimal point.
    EXPECT_EQ(OdsCellToInt(WString(), 5), 5);
    EXPECT_EQ(OdsCellToInt(WString(u" \t"), 5), 5);
    EXPECT_EQ(OdsCellToInt(WString(u"-12"), 5), -12);
    EXPECT_THROW(OdsCellToInt(WString(u" 12"), 5), ProgramError);
    EXPECT_EQ(OdsCellToFloat(WString(u"2,5"), 1.0f), 2.5f);
    EXPECT_EQ(OdsCellToFloat(WString(u"\u3000"), 1.0f), 1.0f);
}
