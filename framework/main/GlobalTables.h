#pragma once

#include <string>
#include <vector>

// The game's global tables, built in one fixed order before the game starts
// and released in the reverse order when it has ended. Globals whose start
// state is constant data only take part in the release.
void InitGlobalTables();
void ReleaseGlobalTables();

// The names of the steps in the order they run, for checking the order.
std::vector<std::string> GlobalTableSteps();
