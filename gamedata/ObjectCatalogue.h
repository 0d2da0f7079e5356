#pragma once

#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class DirectoryInfo;

namespace Game {

class ObjectEditor;

using CategoryTexts = std::array<WString, 12>;

// The palette categories, in the order the catalogue numbers them (1 to 12).
CategoryTexts MakeCategoryTexts();

// Appends the paths of every file with exactly that extension (".pyro"), a
// folder's files before those of its sub-folders.
void CollectFilesByExtension(const DirectoryInfo& node, const String& extension,
                             Array<String>& paths);

// Builds the object catalogue: every row's descriptor got or created under
// its name, with its image path, category and variant; one particle row per
// ".pyro" path at row 282.
void BuildObjectCatalogue(const Array<String>& pyroFiles, const CategoryTexts& categories);

// One line of the catalogue table: consecutive rows of one class. Lists are
// words separated by blanks; "{a..b}" in a word stands for the numbers a to b
// and "{x,y}" for the texts x and y, in that order.
struct CatalogueRow {
    // Number of the first row.
    int32_t number;
    // Null for the particle rows, one per ".pyro" file.
    const char* names;
    ObjectEditor* (*getOrCreate)(const String& name);
    // A rule ("*name", "*last", "*last-lower", "*name-lower-last", "*patch",
    // "*title") or one path per name.
    const char* images;
    // Empty for none; else category numbers: one for every name, or one per name.
    const char* categories;
    // Empty for none; else one per name.
    const char* variants;
};

std::span<const CatalogueRow> CatalogueRows();

// What one row of the table gives one name.
struct CatalogueEntry {
    String name;
    String image;
    int32_t category = 0; // 0: none
    std::optional<int32_t> variant;
};

// The entries of a table line with names; a line whose lists disagree in
// length is a ProgramError.
std::vector<CatalogueEntry> ExpandCatalogueRow(const CatalogueRow& row);

} // namespace Game
