#pragma once

#include <string>
#include <unordered_map>

namespace pugi {
class xml_document;
}

// Upper-cased key to text.
using LocalisationTable = std::unordered_map<std::string, std::u16string>;

// Fills the table from the first sheet of a spreadsheet's content.xml: the
// header row names the language columns; each later row gives a key, an
// optional variant and the texts. The first row of a key wins; rows of
// another variant are left out.
void ReadLocalisationTable(const pugi::xml_document& content, const std::string& language,
                           const std::string& variant, LocalisationTable& table);

// a to z become A to Z.
std::string LocalisationKey(std::string_view key);
