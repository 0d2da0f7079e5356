/*
 * Assembles the XML by joining strings from the inside out: cells go into rows, rows into sheets
 * and sheets into the document, each function taking finished strings of the level below. Nothing
 * is escaped, so text and names must already be valid XML. Since a row is a plain string, a test
 * can pass markup written by hand, such as a row group, in its place.
 */
#pragma once

// Builds the content.xml of a spreadsheet as office programs write it.

#include <string>
#include <vector>

namespace odstest {

// A cell: its paragraphs, and the repeat count when it is not 1.
inline std::string Cell(std::vector<std::string> paragraphs = {}, int repeat = 1)
{
    std::string xml = "<table:table-cell";
    if (repeat != 1) {
        xml += " table:number-columns-repeated=\"" + std::to_string(repeat) + "\"";
    }
    // No paragraphs makes a cell without a value type; one empty paragraph, as from an empty Text,
    // makes a string cell instead.
    if (paragraphs.empty()) {
        return xml + "/>";
    }
    xml += " office:value-type=\"string\">";
    for (const std::string& paragraph : paragraphs) {
        xml += paragraph.empty() ? "<text:p/>" : "<text:p>" + paragraph + "</text:p>";
    }
    return xml + "</table:table-cell>";
}

inline std::string Text(const std::string& text)
{
    return Cell({text});
}

inline std::string Row(const std::vector<std::string>& cells)
{
    std::string xml = "<table:table-row table:style-name=\"ro1\">";
    for (const std::string& cell : cells) {
        xml += cell;
    }
    return xml + "</table:table-row>";
}

inline std::string Sheet(const std::string& name, const std::vector<std::string>& rows)
{
    // Five columns are declared whatever the rows hold.
    std::string xml = "<table:table table:name=\"" + name +
                      "\" table:style-name=\"ta1\">"
                      "<table:table-column table:number-columns-repeated=\"5\"/>";
    for (const std::string& row : rows) {
        xml += row;
    }
    return xml + "</table:table>";
}

inline std::string Content(const std::vector<std::string>& sheets)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<office:document-content xmlns:office=\"o\" xmlns:table=\"t\" "
                      "xmlns:text=\"x\" office:version=\"1.2\"><office:body>"
                      "<office:spreadsheet>";
    for (const std::string& sheet : sheets) {
        xml += sheet;
    }
    return xml + "</office:spreadsheet></office:body></office:document-content>";
}

} // namespace odstest
