/*
 * Builds a constant table from KindTable.inc and answers questions about a type id from it. The
 * header expands the same list into the class aliases, and each of those classes calls
 * ApplyKindPreset while it is constructed.
 */
#include "descriptors/KindEditor.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

namespace KindFlags {
constexpr uint64_t None = 0;
constexpr uint64_t Bit(int flag)
{
    // The shift must be done in 64 bits, since flag 32 doesn't fit a 32-bit value.
    return uint64_t(1) << flag;
}
// Each number is the flag's position in ObjectEditor::Flags(), so reordering that table means
// renumbering here.
constexpr uint64_t HasRotation = Bit(0), HasSize = Bit(1), NeedsReachability = Bit(3),
                   HasSelection = Bit(5), Flag06 = Bit(6), Flag07 = Bit(7), Flag08 = Bit(8),
                   HasBuilding = Bit(9), HasTreasureList = Bit(10), Flag11 = Bit(11),
                   Flag12 = Bit(12), Flag13 = Bit(13), Flag14 = Bit(14), Flag16 = Bit(16),
                   Flag17 = Bit(17), Flag18 = Bit(18), Flag19 = Bit(19), Flag20 = Bit(20),
                   Flag21 = Bit(21), Flag22 = Bit(22), Flag23 = Bit(23), Flag24 = Bit(24),
                   Flag25 = Bit(25), Flag27 = Bit(27), IsMapAttraction = Bit(32);
// The set that most kinds preset.
constexpr uint64_t Common = NeedsReachability | HasSelection | Flag06 | Flag07;

#define KIND(type, name, lists, flags) {type, #name, lists, flags, &name::Create},
#define FILE_KIND KIND
constexpr KindRow kRows[] = {
#include "descriptors/KindTable.inc"
};
#undef KIND
#undef FILE_KIND
} // namespace KindFlags

constexpr const char* kBaseClassNames[] = {nullptr, "LevelEditor", "ObjectEditor",
                                           "GameObjectEditor", "FontEditor"};

const KindRow* FindRow(int32_t type)
{
    // Binary search needs the rows in ascending id order. For an absent id it stops at the next
    // higher row or the end, hence the equality test.
    const auto* row =
        std::lower_bound(std::begin(KindFlags::kRows), std::end(KindFlags::kRows), type,
                         [](const KindRow& r, int32_t t) { return r.type < t; });
    return row != std::end(KindFlags::kRows) && row->type == type ? row : nullptr;
}

} // namespace

std::span<const KindRow> KindRows()
{
    return KindFlags::kRows;
}

const char* EditorClassName(int32_t type)
{
    if (type >= 1 && type <= 4) {
        return kBaseClassNames[type];
    }
    const KindRow* row = FindRow(type);
    return row ? row->className : nullptr;
}

void ApplyKindPreset(ObjectEditor& editor, int32_t type)
{
    const KindRow* row = FindRow(type);
    // The type must have a row, as the aliases made from the table do.
    if (row->usedPointLists > 0) {
        editor.UsedPoints.Resize(row->usedPointLists);
    }
    // Only sets flags and clears none. Common is 8 + 32 + 64 + 128 = 232, which turns on flags 3,
    // 5, 6 and 7.
    for (int32_t flag = 0; flag < ObjectEditor::kFlagCount; ++flag) {
        if ((row->flags >> flag) & 1) {
            editor.Flag(flag) = true;
        }
    }
}

} // namespace Game
