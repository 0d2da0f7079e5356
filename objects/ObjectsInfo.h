#pragma once

#include "framework/core/BaseClass.h"
#include "gamedata/SheetColumn.h"
#include "objects/ObjectInfo.h"

#include <array>
#include <cstdint>
#include <span>

namespace Game {

// The cost table: one named row per object kind, reached directly as a
// member. The settings load fills it from the sheet "objects"; afterwards it
// is only read.
class ObjectsInfo : public __BaseClass__ {
public:
    // How a kind name of the sheet reaches its row.
    struct Kind {
        const char* name;
        ObjectInfo ObjectsInfo::*row;
    };
    using Column = SheetColumn<ObjectInfo>;
    static constexpr int32_t kColumnCount = 29;

    // The kinds in member order.
    static std::span<const Kind> Kinds();
    // The columns in field order, which is also the order a row is read in.
    static std::span<const Column> Columns();

    // Every row and column position back to zero.
    void Clear();

#define KIND(member, name) ObjectInfo member;
#include "objects/ObjectKinds.inc"
#undef KIND

    // Position of each column (in Columns() order) among the column names of
    // the last sheet read; -1 for a column the sheet lacks.
    std::array<int32_t, kColumnCount> columnPositions{};
};

} // namespace Game
