#pragma once

#include "framework/core/Array.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/SheetColumn.h"

#include <array>
#include <cstdint>
#include <span>

namespace Game {

// The level table: row i describes level number i + 1 (an index outside the
// table is a ProgramError). The settings load updates it in place from the
// sheet "levels", matching rows to levels by position.
class LevelsInfo : public Array<LevelInfo> {
public:
    using Column = SheetColumn<LevelInfo>;
    static constexpr int32_t kFieldColumnCount = 14;
    static constexpr int32_t kGoalColumnCount = 126;

    // The value columns in the order a row is read.
    static std::span<const Column> FieldColumns();
    // The goal columns, by goal kind.
    static std::span<const char* const> GoalColumns();

    // Positions among the column names of the last sheet read, -1 for a
    // column it lacks, in FieldColumns() order.
    std::array<int32_t, kFieldColumnCount> fieldPositions{};
    // By goal kind, the last position a sheet gave the column (0 before any):
    // a goal's number unless its cell names one, so that prerequisites can
    // name the goals of a column the sheet lacks, whose cells read as blank.
    std::array<int32_t, kGoalColumnCount> goalPositions{};
    std::array<bool, kGoalColumnCount> goalsInSheet{};
};

} // namespace Game
