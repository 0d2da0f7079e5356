/*
 * Turns the compact table of catalogue rows into object descriptors. A row with names is expanded
 * into entries, pairing its name, image, category and variant lists by position, and each entry is
 * then written into the descriptor that the row's getOrCreate returns for the name. The row
 * without names takes its entries from the collected particle files instead. A malformed row stops
 * the build with an exception, leaving the rows before it already applied.
 */
#include "gamedata/ObjectCatalogue.h"

#include "descriptors/KindEditor.h"
#include "framework/core/ProgramError.h"
#include "framework/data/DirectoryInfo.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Game {

namespace {

// Adds the texts a word stands for.
void ExpandWord(const std::string& word, std::vector<std::string>& out)
{
    // Only the leftmost group is expanded here and the recursion handles those in the tail, so the
    // leftmost varies slowest: "a{0,30}{,_b}" gives a0, a0_b, a30, a30_b.
    const size_t open = word.find('{');
    if (open == std::string::npos) {
        out.push_back(word);
        return;
    }
    const size_t close = word.find('}', open);
    if (close == std::string::npos) {
        throw ProgramError("catalogue table: '{' without '}'");
    }
    const std::string head = word.substr(0, open);
    const std::string tail = word.substr(close + 1);
    const std::string inner = word.substr(open + 1, close - open - 1);
    if (const size_t dots = inner.find(".."); dots != std::string::npos) {
        const int first = std::stoi(inner.substr(0, dots));
        const int last = std::stoi(inner.substr(dots + 2));
        // Both ends are included, and a range whose first number is above its last adds nothing.
        for (int n = first; n <= last; ++n) {
            ExpandWord(head + std::to_string(n) + tail, out);
        }
        return;
    }
    // An empty piece is valid and yields the word without a suffix. At the last piece comma is
    // npos, and substr cuts the oversized length down to the end of inner.
    for (size_t start = 0;;) {
        const size_t comma = inner.find(',', start);
        ExpandWord(head + inner.substr(start, comma - start) + tail, out);
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

std::vector<std::string> ExpandList(std::string_view text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        end = end == std::string_view::npos ? text.size() : end;
        // Skips the empty words that leading or doubled blanks would produce.
        if (end > start) {
            ExpandWord(std::string(text.substr(start, end - start)), out);
        }
        start = end + 1;
    }
    return out;
}

int32_t Number(const std::string& text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so end is checked too: "12 12"
    // would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw ProgramError("catalogue table: not a number");
    }
    return value;
}

// The list, or its one item repeated, with exactly count items.
std::vector<std::string> ListOf(const char* text, size_t count)
{
    std::vector<std::string> items = ExpandList(text);
    // One item serves a whole row, as a single category number does.
    if (items.size() == 1) {
        items.resize(count, items.front());
    }
    if (items.size() != count) {
        throw ProgramError("catalogue table: lists of different lengths");
    }
    return items;
}

// Empty for an empty text, else as ListOf.
std::vector<std::string> OptionalList(const char* text, size_t count)
{
    return *text ? ListOf(text, count) : std::vector<std::string>();
}

String LastPart(const String& name)
{
    return name.SubstringFrom(name.LastIndexOf('\\') + 1);
}

String Folder(const String& name)
{
    // The + 1 keeps the closing backslash, so a last part can be appended directly.
    return name.Substring(0, name.LastIndexOf('\\') + 1);
}

String ReplacePatch(const String& name)
{
    const std::string text = name.Chars();
    const size_t at = text.find("\\patch_");
    // "Objects\level_09\patch_0" becomes "Objects\level_09_patch_0": the backslash before patch_
    // gives way to an underscore, and a name without that part passes unchanged.
    return at == std::string::npos
               ? name
               : String((text.substr(0, at) + "_" + text.substr(at + 1)).c_str());
}

// The image of a name by a rule of the table.
String ImageByRule(std::string_view rule, const String& name)
{
    const String objects("Objects\\");
    if (rule == "*name") {
        return name;
    }
    if (rule == "*last") {
        return objects + LastPart(name);
    }
    if (rule == "*last-lower") {
        return objects + LastPart(name).ToLower();
    }
    if (rule == "*name-lower-last") {
        return Folder(name) + LastPart(name).ToLower();
    }
    if (rule == "*patch") {
        return ReplacePatch(name);
    }
    if (rule == "*title") {
        return name.FileTitle();
    }
    throw ProgramError("catalogue table: unknown image rule");
}

void SetEntry(ObjectEditor& editor, const CatalogueEntry& entry, const CategoryTexts& categories)
{
    editor.ImagePath = entry.image;
    // Categories count from 1 and the array from 0. A 0 leaves the descriptor's own category
    // alone, and a number above 12 makes at() throw.
    if (entry.category > 0) {
        editor.Category = categories.at(size_t(entry.category - 1));
    }
    if (entry.variant) {
        editor.Variant = *entry.variant;
    }
}

// Two files of one title share a name; the second finds the first.
void BuildParticleRows(const CatalogueRow& row, const Array<String>& pyroFiles,
                       const CategoryTexts& categories)
{
    for (const String& path : pyroFiles) {
        CatalogueEntry entry;
        entry.name = String("Objects\\Particles\\Edit\\") + path.FileTitle();
        entry.image = ImageByRule(row.images, path);
        // The whole text must be one number, since this row has no name list to match categories
        // against.
        entry.category = Number(row.categories);
        SetEntry(*row.getOrCreate(entry.name), entry, categories);
    }
}

} // namespace

// The position is the category's number, so 5 selects the fifth text; reordering the texts would
// move the table's objects to other categories.
CategoryTexts MakeCategoryTexts()
{
    return {WString(u"Здания"),
            WString(u"Растительность"),
            WString(u"Декорации"),
            WString(u"Препядствия"),
            WString(u"Мосты"),
            WString(u"Частицы"),
            WString(u"Дороги"),
            WString(u"NPC"),
            WString(u"Квестовые предметы"),
            WString(u"Скрытые пути"),
            WString(u"Особые места локаций"),
            WString(u"Понтонная переправа")};
}

void CollectFilesByExtension(const DirectoryInfo& node, const String& extension,
                             Array<String>& paths)
{
    node.CollectFiles(extension, paths);
    for (const DirectoryInfo& child : node.children) {
        CollectFilesByExtension(child, extension, paths);
    }
}

std::vector<CatalogueEntry> ExpandCatalogueRow(const CatalogueRow& row)
{
    const std::vector<std::string> names = ExpandList(row.names);
    // A rule computes the image from each name, so no image list is built or compared in length.
    const bool imageRule = row.images[0] == '*';
    const std::vector<std::string> images =
        imageRule ? std::vector<std::string>() : ListOf(row.images, names.size());
    const std::vector<std::string> categories = OptionalList(row.categories, names.size());
    const std::vector<std::string> variants = OptionalList(row.variants, names.size());
    std::vector<CatalogueEntry> entries(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        CatalogueEntry& entry = entries[i];
        entry.name = String(names[i].c_str());
        entry.image = imageRule ? ImageByRule(row.images, entry.name) : String(images[i].c_str());
        entry.category = categories.empty() ? 0 : Number(categories[i]);
        // Without variants the optional stays unset, which SetEntry tells apart from a variant of
        // 0.
        if (!variants.empty()) {
            entry.variant = Number(variants[i]);
        }
    }
    return entries;
}

void BuildObjectCatalogue(const Array<String>& pyroFiles, const CategoryTexts& categories)
{
    for (const CatalogueRow& row : CatalogueRows()) {
        // Must be tested before expansion, because ExpandList cannot take a null text.
        if (!row.names) {
            BuildParticleRows(row, pyroFiles, categories);
            continue;
        }
        for (const CatalogueEntry& entry : ExpandCatalogueRow(row)) {
            SetEntry(*row.getOrCreate(entry.name), entry, categories);
        }
    }
}

} // namespace Game
