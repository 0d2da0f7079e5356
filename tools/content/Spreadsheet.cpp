/*
 * Reads tab-separated text into tables and writes workbooks as OpenDocument spreadsheets. Both
 * readers share one line loop, which drops blank lines, rejects text whose blanks an office
 * program would alter and passes the split fields on; the sheet reader adds named sections,
 * comments and indented continuation lines. Writing goes the other way: the sheets become one XML
 * document, which is packed into a zip with its type marker and manifest. Failures are thrown as
 * runtime errors that name the file and, for bad input, the line.
 */
#include "tools/content/Spreadsheet.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <minizip/zip.h>
#include <pugixml.hpp>

namespace content {

namespace {

const char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";
const char kManifest[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0")"
    R"( manifest:version="1.2">)"
    R"(<manifest:file-entry manifest:full-path="/" manifest:version="1.2")"
    R"( manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>)"
    R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
    R"(</manifest:manifest>)";

// Office programs collapse blanks in a cell's paragraph; the engine would not.
bool KeepsItsBlanks(const std::string& text)
{
    // "a b" passes, while " a", "a " and a doubled blank inside do not. Tabs need no test because
    // they have already split the line.
    return text.empty() ||
           (text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos);
}

// A line with n tabs gives n + 1 fields, empty ones included: "a", two tabs and "b" give "a", ""
// and "b". The result is never empty, so callers may use its front.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

void AddCell(pugi::xml_node row, const std::string& text)
{
    pugi::xml_node cell = row.append_child("table:table-cell");
    // The empty cell has already been added, which keeps the cells after it in their own columns.
    if (text.empty())
        return;
    // Marked as a string so that text such as "007" or "1/2" is not taken for a number or a date.
    cell.append_attribute("office:value-type") = "string";
    cell.append_child("text:p").text() = text.c_str();
}

void AddSheet(pugi::xml_node spreadsheet, const Sheet& sheet)
{
    pugi::xml_node node = spreadsheet.append_child("table:table");
    node.append_attribute("table:name") = sheet.name.c_str();
    size_t columns = 0;
    // Rows may differ in length, so the column count comes from the widest one.
    for (const auto& row : sheet.table)
        columns = std::max(columns, row.size());
    node.append_child("table:table-column").append_attribute("table:number-columns-repeated") =
        columns;
    for (const auto& row : sheet.table) {
        pugi::xml_node rowNode = node.append_child("table:table-row");
        for (const std::string& text : row)
            AddCell(rowNode, text);
    }
}

std::string ContentXml(const Workbook& sheets)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("office:document-content");
    root.append_attribute("xmlns:office") = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    root.append_attribute("xmlns:table") = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
    root.append_attribute("xmlns:text") = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
    root.append_attribute("office:version") = "1.2";
    pugi::xml_node spreadsheet =
        root.append_child("office:body").append_child("office:spreadsheet");
    for (const Sheet& sheet : sheets)
        AddSheet(spreadsheet, sheet);
    std::ostringstream xml;
    // Raw output adds no indentation or line breaks between the elements.
    document.save(xml, "", pugi::format_raw);
    return xml.str();
}

void AddEntry(zipFile zip, const char* name, const std::string& bytes, bool deflate)
{
    zip_fileinfo info{};
    // A constant time instead of the clock, so writing the same workbook again does not change the
    // entry. The month counts from 0.
    info.tmz_date = {0, 0, 12, 1, 0, 2024};
    // Method 0 stores the bytes as they are. The steps run in order and the first failure skips
    // the rest, leaving the zip itself for the caller to close.
    if (zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr,
                            deflate ? Z_DEFLATED : 0, deflate ? Z_BEST_COMPRESSION : 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK)
        throw std::runtime_error(std::string("cannot write the zip entry ") + name);
}

// Calls line(fields, where) for every line that is neither blank nor, with
// comments, a comment, after checking that no text would change in an
// office program.
template <class Line> void ForEachLine(const std::string& path, bool comments, Line line)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::string text;
    // Skipped lines are counted too, so the number in a message matches what an editor shows.
    for (int number = 1; std::getline(in, text); ++number) {
        // Takes files with either kind of line ending; a line holding just a carriage return then
        // counts as blank.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || (comments && text.front() == '#'))
            continue;
        const std::string where = path + ":" + std::to_string(number);
        const std::vector<std::string> fields = SplitTabs(text);
        for (size_t i = text.front() == '\t' ? 1 : 0; i < fields.size(); ++i)
            if (!KeepsItsBlanks(fields[i]))
                throw std::runtime_error(where + ": blanks at an end or doubled in '" + fields[i] +
                                         "'");
        line(fields, where);
    }
}

// An indented line: more column names below the heading row, else one cell
// of the last row by its column's name.
void ContinueRow(Table& table, const std::vector<std::string>& fields, const std::string& where)
{
    // Needs a table with at least one row, and fields whose first entry is the empty one before
    // the leading tab.
    std::vector<std::string>& header = table.front();
    // While the heading is the only row, indented lines extend it; once a data row follows, they
    // fill cells and the columns are fixed.
    if (table.size() == 1) {
        header.insert(header.end(), fields.begin() + 1, fields.end());
        return;
    }
    if (fields.size() != 3)
        throw std::runtime_error(where + ": expected a column name, a tab and the text");
    // If a heading occurs twice, the first column of that name is used.
    const auto column = std::find(header.begin(), header.end(), fields[1]);
    if (column == header.end())
        throw std::runtime_error(where + ": no column '" + fields[1] + "'");
    std::vector<std::string>& row = table.back();
    const size_t at = size_t(column - header.begin());
    // Grows a short row but never cuts a long one. With the columns id, name and note, a row of
    // two cells and the line for "note" give index 2, so the row grows to three cells before the
    // text goes in.
    row.resize(std::max(row.size(), at + 1));
    // A cell left empty in the row counts as not given and may still be filled here.
    if (!row[at].empty())
        throw std::runtime_error(where + ": the cell of '" + fields[1] + "' is given twice");
    row[at] = fields[2];
}

} // namespace

Table ReadTabSeparated(const std::string& path)
{
    Table table;
    // Comments are off, so a line starting with '#' is data. A leading tab means an empty first
    // cell here, not a continuation.
    ForEachLine(path, false, [&](const std::vector<std::string>& fields, const std::string&) {
        table.push_back(fields);
    });
    return table;
}

Workbook ReadSheetSource(const std::string& path)
{
    Workbook sheets;
    ForEachLine(path, true, [&](const std::vector<std::string>& fields, const std::string& where) {
        const std::string& first = fields.front();
        // "[Units]" starts a sheet called Units. A bare "[]" or a bracketed word followed by a tab
        // is treated as an ordinary row.
        if (fields.size() == 1 && first.size() > 2 && first.front() == '[' && first.back() == ']') {
            sheets.push_back({first.substr(1, first.size() - 2), {}});
        } else if (sheets.empty()) {
            throw std::runtime_error(where + ": a row before the first [sheet]");
        } else if (!first.empty()) {
            // The first row that reaches a sheet becomes its heading, the one ContinueRow looks
            // columns up in.
            sheets.back().table.push_back(fields);
        } else if (sheets.back().table.empty()) {
            throw std::runtime_error(where + ": an indented line before the first row");
        } else {
            ContinueRow(sheets.back().table, fields, where);
        }
    });
    return sheets;
}

void WriteSpreadsheet(const Workbook& sheets, const std::string& path)
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error(path + ": cannot write");
    try {
        // The type marker has to be the first entry and uncompressed, so that programs can
        // recognise the format from the file's opening bytes.
        AddEntry(zip, "mimetype", kMimeType, false);
        AddEntry(zip, "content.xml", ContentXml(sheets), true);
        AddEntry(zip, "META-INF/manifest.xml", kManifest, true);
    } catch (const std::runtime_error& e) {
        // Closes the zip handle before the error moves on, now with the file's path in front of
        // the entry's message.
        zipClose(zip, nullptr);
        throw std::runtime_error(path + ": " + e.what());
    }
    // Closing writes the zip's directory, without which the file cannot be opened, so its result
    // is checked as well.
    if (zipClose(zip, nullptr) != ZIP_OK)
        throw std::runtime_error(path + ": cannot finish the zip");
}

} // namespace content
