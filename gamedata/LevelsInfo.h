#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/SheetColumn.h"

#include <array>
#include <cstdint>
#include <span>

namespace Game {

// The level table: row i describes level number i + 1. The settings load
// updates it in place from the sheet "levels", matching rows to levels by
// position.
class LevelsInfo : public __BaseClass__ {
public:
    using Column = SheetColumn<LevelInfo>;
    static constexpr int32_t kFieldColumnCount = 14;
    static constexpr int32_t kGoalColumnCount = 126;

    // The value columns in the order a row is read.
    static std::span<const Column> FieldColumns();
    // The goal columns, by goal kind.
    static std::span<const char* const> GoalColumns();

    int32_t Count() const { return levels.Count(); }
    // An index outside the table is a ProgramError.
    LevelInfo& At(int32_t index) { return levels.At(index); }
    const LevelInfo& At(int32_t index) const { return levels.At(index); }

    Array<LevelInfo> levels;
    // Positions among the column names of the last sheet read, -1 for a
    // column it lacks: FieldColumns() order, then by goal kind.
    std::array<int32_t, kFieldColumnCount> fieldPositions{};
    std::array<int32_t, kGoalColumnCount> goalPositions{};
};

} // namespace Game
