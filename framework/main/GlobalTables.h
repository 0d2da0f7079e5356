#pragma once

#include <functional>

// The game's global tables, built in one fixed order before the game starts
// and released in the reverse order when it has ended. Globals whose start
// state is constant data only take part in the release.
// `afterStep`, when given, is called after each step (tests watch the order).
void InitGlobalTables(const std::function<void()>& afterStep = {});
void ReleaseGlobalTables(const std::function<void()>& afterStep = {});
