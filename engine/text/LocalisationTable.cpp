/*
 * Builds the key-to-text map for one language from a spreadsheet already parsed into an XML tree.
 * The header row is scanned once to fix a column index; each later row is then walked cell by cell
 * until the cell covering that column is found. Rows that pass the key and variant checks are
 * converted from UTF-8 to UTF-16 and stored under their upper-cased key.
 */
#include "engine/text/LocalisationTable.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include <pugixml.hpp>

#include "engine/files/FilePaths.h"
#include "engine/text/TextConvert.h"

namespace {

constexpr const char* kRow = "table:table-row";
constexpr const char* kCell = "table:table-cell";

const char* CellText(pugi::xml_node cell)
{
    return cell.child("text:p").child_value();
}

// Columns a data cell covers; anything but a positive number counts as 1.
int64_t CellSpan(pugi::xml_node cell)
{
    const char* text = cell.attribute("table:number-columns-repeated").value();
    uint32_t span = 0;
    // A missing attribute reads as an empty string, and from_chars leaves span untouched when it
    // finds no digits or the number overflows, so span stays 0 and the result is 1.
    std::from_chars(text, text + std::strlen(text), span);
    return span > 0 ? span : 1;
}

// The first header cell naming the language, else the last one naming "en",
// else 0.
int64_t LanguageColumn(pugi::xml_node header, const std::string& language)
{
    int64_t english = -1;
    int64_t column = 0;
    for (pugi::xml_node cell = header.child(kCell); cell; cell = cell.next_sibling(kCell)) {
        if (EqualsNoCase(CellText(cell), language)) {
            return column;
        }
        if (EqualsNoCase(CellText(cell), "en")) {
            english = column;
        }
        ++column;
    }
    return english < 0 ? 0 : english;
}

struct RowTexts {
    std::string key;
    std::string variant;
    std::string text;
};

RowTexts ReadRow(pugi::xml_node row, int64_t languageColumn)
{
    RowTexts texts;
    bool variantCell = false;
    int64_t column = 0;
    int index = 0;
    for (pugi::xml_node cell = row.child(kCell); cell; cell = cell.next_sibling(kCell), ++index) {
        int64_t span = CellSpan(cell);
        if (index == 0) {
            texts.key = LocalisationKey(CellText(cell));
            // A key cell that spans several columns also covers the variant column, so the cell
            // after it already holds a text and must not be read as a variant.
            variantCell = span == 1;
        } else if (index == 1 && variantCell) {
            texts.variant = CellText(cell);
        } else if (languageColumn >= column && languageColumn < column + span) {
            // A repeated cell stands for several columns. With a key and a variant of span 1 and
            // then a cell of span 3, column is 2 and the cell covers 2 to 4, so language column 4
            // takes its text.
            texts.text = CellText(cell);
            break;
        }
        column += span;
    }
    return texts;
}

} // namespace

void ReadLocalisationTable(const pugi::xml_document& content, const std::string& language,
                           const std::string& variant, LocalisationTable& table)
{
    pugi::xml_node sheet = content.first_element_by_path(
        "office:document-content/office:body/office:spreadsheet/table:table");
    pugi::xml_node header = sheet.child(kRow);
    int64_t languageColumn = LanguageColumn(header, language);
    for (pugi::xml_node row = header.next_sibling(kRow); row; row = row.next_sibling(kRow)) {
        RowTexts texts = ReadRow(row, languageColumn);
        // A row with an empty variant serves every variant; a named one must match, ignoring case.
        if (texts.key.empty() ||
            (!texts.variant.empty() && !EqualsNoCase(texts.variant, variant))) {
            continue;
        }
        // emplace leaves an existing entry alone, so row order decides: a row for the wanted
        // variant takes effect only if it comes before the plain row of the same key.
        table.emplace(texts.key, NarrowToWideN(texts.text.data(), texts.text.size()));
    }
}

std::string LocalisationKey(std::string_view key)
{
    // Only ASCII letters change, whatever the locale; the bytes of multi-byte UTF-8 characters
    // stay as they are.
    std::string upper(key);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}
