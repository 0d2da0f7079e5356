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
    return text.empty() ||
           (text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos);
}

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
    if (text.empty())
        return;
    cell.append_attribute("office:value-type") = "string";
    cell.append_child("text:p").text() = text.c_str();
}

std::string ContentXml(const Table& table, const std::string& sheetName)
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
    pugi::xml_node sheet = root.append_child("office:body")
                               .append_child("office:spreadsheet")
                               .append_child("table:table");
    sheet.append_attribute("table:name") = sheetName.c_str();
    size_t columns = 0;
    for (const auto& row : table)
        columns = std::max(columns, row.size());
    sheet.append_child("table:table-column").append_attribute("table:number-columns-repeated") =
        columns;
    for (const auto& row : table) {
        pugi::xml_node rowNode = sheet.append_child("table:table-row");
        for (const std::string& text : row)
            AddCell(rowNode, text);
    }
    std::ostringstream xml;
    document.save(xml, "", pugi::format_raw);
    return xml.str();
}

void AddEntry(zipFile zip, const char* name, const std::string& bytes, bool deflate)
{
    zip_fileinfo info{};
    info.tmz_date = {0, 0, 12, 1, 0, 2024};
    if (zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr,
                            deflate ? Z_DEFLATED : 0, deflate ? Z_BEST_COMPRESSION : 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK)
        throw std::runtime_error(std::string("cannot write the zip entry ") + name);
}

} // namespace

Table ReadTabSeparated(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    Table table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        table.push_back(SplitTabs(line));
        for (const std::string& text : table.back())
            if (!KeepsItsBlanks(text))
                throw std::runtime_error(path + ":" + std::to_string(number) +
                                         ": blanks at an end or doubled in '" + text + "'");
    }
    return table;
}

void WriteSpreadsheet(const Table& table, const std::string& sheetName, const std::string& path)
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error(path + ": cannot write");
    try {
        AddEntry(zip, "mimetype", kMimeType, false);
        AddEntry(zip, "content.xml", ContentXml(table, sheetName), true);
        AddEntry(zip, "META-INF/manifest.xml", kManifest, true);
    } catch (const std::runtime_error& e) {
        zipClose(zip, nullptr);
        throw std::runtime_error(path + ": " + e.what());
    }
    if (zipClose(zip, nullptr) != ZIP_OK)
        throw std::runtime_error(path + ": cannot finish the zip");
}

} // namespace content
