#pragma once

#include "framework/core/FixedArray.h"
#include "framework/core/String.h"

#include <cstdint>

// The string-table key that names each goal kind; goal kind = index.
class GoalTextTable {
public:
    static constexpr int32_t kGoalKindCount = 126;

    // The key of a kind; a kind outside 0..125 is a program error.
    static const String& At(int32_t kind);
    // 126 empty keys.
    static void Reset();
    // Releases every key and the storage.
    static void Clear();
    static int32_t Count();

private:
    friend void BuildGoalTextTable();
    static FixedArray<String> s_keys;
};

// Fills the table once at start-up; running it again rebuilds the same table.
void BuildGoalTextTable();
